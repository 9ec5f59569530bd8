<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
  <name>Fonts</name>
  <message>
    <source>appfont</source>
    <translation>WenQuanYi Micro Hei</translation>
  </message>
  <message>
    <source>appfontsize</source>
    <translation>12</translation>
  </message>
  <message>
    <source>buttonfont</source>
    <translation>WenQuanYi Micro Hei</translation>
  </message>
  <message>
    <source>buttonfontsize</source>
    <translation>13</translation>
  </message>
  <message>
    <source>buttonfontsize</source>
    <comment>Login</comment>
    <translation>12</translation>
  </message>
  <message>
    <source>downtext</source>
    <translation>0</translation>
  </message>
  <message>
    <source>loginfont</source>
    <comment>Login</comment>
    <translation>WenQuanYi Micro Hei</translation>
  </message>
  <message>
    <source>loginfontsize</source>
    <comment>Login</comment>
    <translation>13</translation>
  </message>
</context>
</TS>
