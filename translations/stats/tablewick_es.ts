<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TfrmGraph</name>
    <message>
        <source>Points Progress</source>
        <translation>Evolución de puntos</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Tipo de gráfico</translation>
    </message>
    <message>
        <source>Top team comparison</source>
        <translation>Comparación con los primeros</translation>
    </message>
    <message>
        <source>Bottom team comparison</source>
        <translation>Comparación con los últimos</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Estilo del gráfico</translation>
    </message>
    <message>
        <source>Bar graph</source>
        <translation>Gráfico de barras</translation>
    </message>
    <message>
        <source>Line graph</source>
        <translation>Gráfico de líneas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close graph display</source>
        <translation>Cerrar el gráfico</translation>
    </message>
    <message>
        <source>Points Progress for %1</source>
        <translation>Evolución de puntos de %1</translation>
    </message>
    <message>
        <source>League Position</source>
        <translation>Posición en la clasificación</translation>
    </message>
</context>
<context>
    <name>TfrmGrid</name>
    <message>
        <source>Matches Played</source>
        <translation>Partidos jugados</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print current display</source>
        <translation>Imprimir la vista actual</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close this form</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Second set of matches</source>
        <translation>Segunda tanda de partidos</translation>
    </message>
</context>
</TS>
