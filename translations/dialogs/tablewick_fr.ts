<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TfrmCal</name>
    <message>
        <source>Not a date: type %1 or YYYY-MM-DD</source>
        <translation>Pas une date : tapez %1 ou AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Previous month (PageUp)</source>
        <translation>Mois précédent (Page préc.)</translation>
    </message>
    <message>
        <source>Next month (PageDown)</source>
        <translation>Mois suivant (Page suiv.)</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
</context>
<context>
    <name>TfrmChScore</name>
    <message>
        <source>Change Score</source>
        <translation>Changer le score</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmDecidedOrder</name>
    <message>
        <source>Decided Order</source>
        <translation>Ordre décidé</translation>
    </message>
    <message>
        <source>Teams level on every rule above &quot;Decided order&quot; are ranked in this order, the first highest. Enter it from the drawing of lots, a play-off or the fair-play table.</source>
        <translation>Les équipes à égalité sur chaque règle au-dessus de « Ordre décidé » sont classées dans cet ordre, la première en tête. Saisissez-le d&apos;après le tirage au sort, un barrage ou le classement du fair-play.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmPredict</name>
    <message>
        <source>Predict Score</source>
        <translation>Pronostiquer le score</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Match Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
