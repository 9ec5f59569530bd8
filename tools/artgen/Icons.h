// Line icons drawn on a 24-unit grid and scaled into any box, so every icon
// of the program shares one stroke weight and style.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace art {

enum class Icon {
    Bulb, BulbOn, Curtain, CurtainOpen, CurtainClosed, Plug, Shield, ShieldCheck, Camera, Music, Gear, Scene, Clock,
    User, Users, Bell, Document, Help, Info, Power, House, Tree, ChevronLeft, ChevronRight, ChevronUp, ChevronDown,
    Plus, Minus, Check, Cross, Backspace, Globe, Play, Pause, Stop, Next, Previous, Eject, Speaker, SpeakerLow,
    Subtitle, Snowflake, Sun, Droplet, Fan, Thermometer, Tv, Disc, Projector, Screen, Moon, Swing, Timer, Key, Lock,
    Phone, Calendar, Network, Remote, Door, Dimmer, Home, Back, Refresh, Trash, Save, Search, Folder, List, Zoom,
    ZoomOut, Playlist, Shuffle, Repeat
};

// Draws `icon` scaled into `box` (the icon keeps its square proportions and is
// centred). `stroke` is the line weight in grid units (24 units = box side).
void drawIcon(QPainter &p, Icon icon, const QRectF &box, const QColor &colour, qreal stroke = 1.8);

} // namespace art
