<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
  <name>Fonts</name>
  <message>
    <source>appfont</source>
    <translation>DejaVu Sans</translation>
  </message>
  <message>
    <source>appfontsize</source>
    <translation>10</translation>
  </message>
  <message>
    <source>buttonfont</source>
    <translation>DejaVu Sans</translation>
  </message>
  <message>
    <source>buttonfontsize</source>
    <translation>11</translation>
  </message>
  <message>
    <source>buttonfontsize</source>
    <comment>Login</comment>
    <translation>10</translation>
  </message>
  <message>
    <source>downtext</source>
    <translation>0</translation>
  </message>
  <message>
    <source>loginfont</source>
    <comment>Login</comment>
    <translation>DejaVu Sans</translation>
  </message>
  <message>
    <source>loginfontsize</source>
    <comment>Login</comment>
    <translation>11</translation>
  </message>
</context>
</TS>
