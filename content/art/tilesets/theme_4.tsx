<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="theme_4" tilewidth="64" tileheight="64" tilecount="20" columns="4">
 <image source="theme_4.png" width="256" height="320"/>
 <tile id="0" type="wall"/>
 <tile id="1" type="barrier"/>
 <tile id="4" type="floor"/>
 <tile id="5" type="floor"/>
 <tile id="6" type="floor"/>
 <tile id="7" type="floor"/>
 <tile id="8" type="front"/>
 <tile id="9" type="front"/>
 <tile id="10" type="front"/>
 <tile id="11" type="front"/>
 <tile id="12" type="front"/>
 <tile id="13" type="front"/>
 <tile id="14" type="front"/>
 <tile id="15" type="front"/>
 <tile id="16" type="waypoint"/>
</tileset>
