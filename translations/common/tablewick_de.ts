<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>NameEdit</name>
    <message>
        <source>Names and reasons take no control characters (tab, line break, escape)</source>
        <translation>Namen und Gründe nehmen keine Steuerzeichen auf (Tabulator, Zeilenumbruch, Escape)</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a division file</source>
        <translation>Das Zeichen „%1“ kann nicht in einer Ligadatei gespeichert werden</translation>
    </message>
</context>
</TS>
