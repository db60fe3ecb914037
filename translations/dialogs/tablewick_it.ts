<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TfrmCal</name>
    <message>
        <source>Not a date: type %1 or YYYY-MM-DD</source>
        <translation>Non è una data: scrivi %1 o AAAA-MM-GG</translation>
    </message>
    <message>
        <source>Previous month (PageUp)</source>
        <translation>Mese precedente (PagSu)</translation>
    </message>
    <message>
        <source>Next month (PageDown)</source>
        <translation>Mese successivo (PagGiù)</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
</context>
<context>
    <name>TfrmChScore</name>
    <message>
        <source>Change Score</source>
        <translation>Cambia risultato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmDecidedOrder</name>
    <message>
        <source>Decided Order</source>
        <translation>Ordine deciso</translation>
    </message>
    <message>
        <source>Teams level on every rule above &quot;Decided order&quot; are ranked in this order, the first highest. Enter it from the drawing of lots, a play-off or the fair-play table.</source>
        <translation>Le squadre pari in ogni regola sopra «Ordine deciso» sono classificate in quest&apos;ordine, la prima più in alto. Inseriscilo dal sorteggio, da uno spareggio o dalla classifica fair play.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmPredict</name>
    <message>
        <source>Predict Score</source>
        <translation>Pronostica risultato</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>Match Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
