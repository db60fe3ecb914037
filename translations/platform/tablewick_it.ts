<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Platform</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1)</source>
        <translation>Impossibile stampare: non è stato possibile caricare il modulo di stampa (%1)</translation>
    </message>
    <message>
        <source>The document could not be printed</source>
        <translation>Non è stato possibile stampare il documento</translation>
    </message>
</context>
</TS>
