<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Platform</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1)</source>
        <translation>No se puede imprimir: no se pudo cargar el módulo de impresión (%1)</translation>
    </message>
    <message>
        <source>The document could not be printed</source>
        <translation>No se pudo imprimir el documento</translation>
    </message>
</context>
</TS>
