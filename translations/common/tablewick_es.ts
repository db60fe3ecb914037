<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>NameEdit</name>
    <message>
        <source>Names and reasons take no control characters (tab, line break, escape)</source>
        <translation>Los nombres y los motivos no admiten caracteres de control (tabulador, salto de línea, escape)</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a division file</source>
        <translation>El carácter «%1» no se puede guardar en un archivo de liga</translation>
    </message>
</context>
</TS>
