<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>NameEdit</name>
    <message>
        <source>Names and reasons take no control characters (tab, line break, escape)</source>
        <translation>Nomi e motivi non accettano caratteri di controllo (tabulazione, a capo, escape)</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a division file</source>
        <translation>Il carattere «%1» non si può salvare in un file di campionato</translation>
    </message>
</context>
</TS>
