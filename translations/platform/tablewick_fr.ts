<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Platform</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1)</source>
        <translation>Impossible d&apos;imprimer : le module d&apos;impression n&apos;a pas pu être chargé (%1)</translation>
    </message>
    <message>
        <source>The document could not be printed</source>
        <translation>Le document n&apos;a pas pu être imprimé</translation>
    </message>
</context>
</TS>
