<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TfrmGraph</name>
    <message>
        <source>Points Progress</source>
        <translation>Andamento punti</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Tipo di grafico</translation>
    </message>
    <message>
        <source>Top team comparison</source>
        <translation>Confronto con la vetta</translation>
    </message>
    <message>
        <source>Bottom team comparison</source>
        <translation>Confronto con la coda</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Stile del grafico</translation>
    </message>
    <message>
        <source>Bar graph</source>
        <translation>Grafico a barre</translation>
    </message>
    <message>
        <source>Line graph</source>
        <translation>Grafico a linee</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close graph display</source>
        <translation>Chiudi il grafico</translation>
    </message>
    <message>
        <source>Points Progress for %1</source>
        <translation>Andamento punti di %1</translation>
    </message>
    <message>
        <source>League Position</source>
        <translation>Posizione in classifica</translation>
    </message>
</context>
<context>
    <name>TfrmGrid</name>
    <message>
        <source>Matches Played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Print current display</source>
        <translation>Stampa la vista attuale</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close this form</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>Second set of matches</source>
        <translation>Seconda serie di partite</translation>
    </message>
</context>
</TS>
