<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TfrmCal</name>
    <message>
        <source>Not a date: type %1 or YYYY-MM-DD</source>
        <translation>No es una fecha: escriba %1 o AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Previous month (PageUp)</source>
        <translation>Mes anterior (RePág)</translation>
    </message>
    <message>
        <source>Next month (PageDown)</source>
        <translation>Mes siguiente (AvPág)</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
</context>
<context>
    <name>TfrmChScore</name>
    <message>
        <source>Change Score</source>
        <translation>Cambiar resultado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmDecidedOrder</name>
    <message>
        <source>Decided Order</source>
        <translation>Orden decidido</translation>
    </message>
    <message>
        <source>Teams level on every rule above &quot;Decided order&quot; are ranked in this order, the first highest. Enter it from the drawing of lots, a play-off or the fair-play table.</source>
        <translation>Los equipos empatados en todas las reglas por encima de «Orden decidido» se clasifican en este orden, el primero más arriba. Introdúzcalo según el sorteo, un desempate o la clasificación del juego limpio.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmPredict</name>
    <message>
        <source>Predict Score</source>
        <translation>Pronosticar resultado</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Match Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
