<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TfrmCal</name>
    <message>
        <source>Not a date: type %1 or YYYY-MM-DD</source>
        <translation>Kein Datum: %1 oder JJJJ-MM-TT eingeben</translation>
    </message>
    <message>
        <source>Previous month (PageUp)</source>
        <translation>Voriger Monat (Bild auf)</translation>
    </message>
    <message>
        <source>Next month (PageDown)</source>
        <translation>Nächster Monat (Bild ab)</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
</context>
<context>
    <name>TfrmChScore</name>
    <message>
        <source>Change Score</source>
        <translation>Ergebnis ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmDecidedOrder</name>
    <message>
        <source>Decided Order</source>
        <translation>Festgelegte Reihenfolge</translation>
    </message>
    <message>
        <source>Teams level on every rule above &quot;Decided order&quot; are ranked in this order, the first highest. Enter it from the drawing of lots, a play-off or the fair-play table.</source>
        <translation>Mannschaften, die nach jeder Regel über „Festgelegte Reihenfolge“ gleichauf sind, stehen in dieser Reihenfolge, die erste am höchsten. Tragen Sie sie nach Losentscheid, Entscheidungsspiel oder Fairplay-Wertung ein.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmPredict</name>
    <message>
        <source>Predict Score</source>
        <translation>Ergebnis tippen</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Match Date:</source>
        <translation>Spieldatum:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
