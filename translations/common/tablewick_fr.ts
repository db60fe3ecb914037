<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>NameEdit</name>
    <message>
        <source>Names and reasons take no control characters (tab, line break, escape)</source>
        <translation>Les noms et les motifs n&apos;acceptent pas de caractères de contrôle (tabulation, saut de ligne, échappement)</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a division file</source>
        <translation>Le caractère « %1 » ne peut pas être enregistré dans un fichier de championnat</translation>
    </message>
</context>
</TS>
