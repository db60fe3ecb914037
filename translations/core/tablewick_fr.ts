<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Calendar</name>
    <message>
        <source>The calendar has rounds 1 to %1.</source>
        <translation>Le calendrier a les journées 1 à %1.</translation>
    </message>
    <message>
        <source>There is no match %1 (the matches are 1 to %2).</source>
        <translation>Il n’y a pas de match %1 (les matchs vont de 1 à %2).</translation>
    </message>
    <message>
        <source>The new date of the match is not a date.</source>
        <translation>La nouvelle date du match n’est pas une date.</translation>
    </message>
    <message>
        <source>The kick-off time is not a time of day.</source>
        <translation>L’heure du coup d’envoi n’est pas une heure de la journée.</translation>
    </message>
    <message>
        <source>This division has no calendar yet.</source>
        <translation>Ce championnat n’a pas encore de calendrier.</translation>
    </message>
    <message>
        <source>The first matchday is not a date.</source>
        <translation>La première journée n’est pas une date.</translation>
    </message>
    <message>
        <source>The days between matchdays must be 1 to %1.</source>
        <translation>Il doit y avoir de 1 à %1 jours entre deux journées.</translation>
    </message>
    <message>
        <source>A range of dates left out does not run from one date to the same or a later one.</source>
        <translation>Une période exclue ne va pas d’une date à la même ou à une date ultérieure.</translation>
    </message>
    <message>
        <source>The dates of the rounds run past the last date there is.</source>
        <translation>Les dates des journées dépassent la dernière date possible.</translation>
    </message>
    <message>
        <source>The fixtures of this division are not every pair of teams once at home and once away in each cycle, so no calendar can be made for them.</source>
        <translation>Les matchs de ce championnat ne sont pas, à chaque cycle, chaque paire d’équipes une fois à domicile et une fois à l’extérieur : aucun calendrier ne peut être créé.</translation>
    </message>
    <message>
        <source>The results already played do not fit a calendar with these options: the matches played would have to move to other rounds.</source>
        <translation>Les résultats déjà joués ne conviennent pas à un calendrier avec ces options : les matchs joués devraient passer à d’autres journées.</translation>
    </message>
    <message>
        <source>With %1 teams the meetings of a pair can be 1 to %2 rounds apart.</source>
        <translation>Avec %1 équipes, les rencontres d’une paire peuvent être espacées de 1 à %2 journées.</translation>
    </message>
    <message>
        <source>A ground is shared by two different teams of the division.</source>
        <translation>Un stade est partagé par deux équipes différentes du championnat.</translation>
    </message>
    <message>
        <source>A team can share its ground with one other team only.</source>
        <translation>Une équipe ne peut partager son stade qu’avec une seule autre équipe.</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 v %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 promoted, %2 in play-offs, %3 relegated</source>
        <translation>%1 promus, %2 en barrages, %3 relégués</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 journées</translation>
    </message>
    <message>
        <source>%1 rounds from %2 to %3</source>
        <translation>%1 journées du %2 au %3</translation>
    </message>
    <message>
        <source>awarded to %1, %2</source>
        <translation>donné gagné à %1, %2</translation>
    </message>
    <message>
        <source>awarded to %1 without goals</source>
        <translation>donné gagné à %1 sans buts</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>postponed from %1</source>
        <translation>reporté du %1</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>reporté</translation>
    </message>
    <message>
        <source>record stands</source>
        <translation>résultats maintenus</translation>
    </message>
    <message>
        <source>record expunged, left out</source>
        <translation>résultats annulés, hors classement</translation>
    </message>
    <message>
        <source>record expunged</source>
        <translation>résultats annulés</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 match</source>
        <translation>%1 match</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 matchs</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nom du classement</translation>
    </message>
    <message>
        <source>Own team</source>
        <translation>Votre équipe</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>Points pour une victoire</translation>
    </message>
    <message>
        <source>Division header changed</source>
        <translation>En-tête du championnat modifié</translation>
    </message>
    <message>
        <source>Sort rules</source>
        <translation>Critères de classement</translation>
    </message>
    <message>
        <source>Decided order</source>
        <translation>Ordre décidé</translation>
    </message>
    <message>
        <source>Result recorded</source>
        <translation>Résultat enregistré</translation>
    </message>
    <message>
        <source>Result corrected</source>
        <translation>Résultat corrigé</translation>
    </message>
    <message>
        <source>Result cancelled</source>
        <translation>Résultat annulé</translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation>Pronostic</translation>
    </message>
    <message>
        <source>Match changed</source>
        <translation>Match modifié</translation>
    </message>
    <message>
        <source>Results recorded</source>
        <translation>Résultats enregistrés</translation>
    </message>
    <message>
        <source>Results corrected</source>
        <translation>Résultats corrigés</translation>
    </message>
    <message>
        <source>Results cancelled</source>
        <translation>Résultats annulés</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Pronostics</translation>
    </message>
    <message>
        <source>Matches changed</source>
        <translation>Matchs modifiés</translation>
    </message>
    <message>
        <source>match %1</source>
        <translation>match %1</translation>
    </message>
    <message>
        <source>Team renamed</source>
        <translation>Équipe renommée</translation>
    </message>
    <message>
        <source>Team records changed</source>
        <translation>Données des équipes modifiées</translation>
    </message>
    <message>
        <source>%1 adjustment</source>
        <translation>%1 ajustement</translation>
    </message>
    <message>
        <source>%1 adjustments</source>
        <translation>%1 ajustements</translation>
    </message>
    <message>
        <source>Adjustment added</source>
        <translation>Ajustement ajouté</translation>
    </message>
    <message>
        <source>Adjustment removed</source>
        <translation>Ajustement supprimé</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Ajustement modifié</translation>
    </message>
    <message>
        <source>Points adjustments changed</source>
        <translation>Ajustements de points modifiés</translation>
    </message>
    <message>
        <source>Calendar made</source>
        <translation>Calendrier créé</translation>
    </message>
    <message>
        <source>Calendar removed</source>
        <translation>Calendrier supprimé</translation>
    </message>
    <message>
        <source>Calendar made again</source>
        <translation>Calendrier recréé</translation>
    </message>
    <message>
        <source>Match moved</source>
        <translation>Match déplacé</translation>
    </message>
    <message>
        <source>Matches re-dated</source>
        <translation>Matchs reprogrammés</translation>
    </message>
    <message>
        <source>Calendar changed</source>
        <translation>Calendrier modifié</translation>
    </message>
    <message>
        <source>Match state</source>
        <translation>État du match</translation>
    </message>
    <message>
        <source>Match states</source>
        <translation>États des matchs</translation>
    </message>
    <message>
        <source>Team withdrew</source>
        <translation>Équipe retirée</translation>
    </message>
    <message>
        <source>Withdrawal taken back</source>
        <translation>Retrait annulé</translation>
    </message>
    <message>
        <source>Withdrawal changed</source>
        <translation>Retrait modifié</translation>
    </message>
    <message>
        <source>count</source>
        <translation>comptent</translation>
    </message>
    <message>
        <source>do not count</source>
        <translation>ne comptent pas</translation>
    </message>
    <message>
        <source>Awarded matches in head-to-head</source>
        <translation>Matchs sur tapis vert dans les confrontations directes</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modifié</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>%1 block</source>
        <translation>bloc %1</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>« %1 » n’est pas une date valide</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Données non valides pour une date</translation>
    </message>
</context>
<context>
    <name>DecidedPlaces</name>
    <message>
        <source>The decided places cannot be worked out: %1 could not be loaded (%2)</source>
        <translation>Les places acquises ne peuvent pas être calculées : %1 n’a pas pu être chargé (%2)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The decided places cannot be worked out: %1 has no %2</source>
        <translation>Les places acquises ne peuvent pas être calculées : %1 n’a pas de %2</translation>
    </message>
</context>
<context>
    <name>DivisionFile</name>
    <message>
        <source>This division cannot be saved: it holds %1 points adjustments, and a division file holds at most %2.</source>
        <translation>Ce championnat ne peut pas être enregistré : il contient %1 ajustements de points, et un fichier de championnat en contient au plus %2.</translation>
    </message>
    <message>
        <source>The points adjustments in %1 could not be read. The division is opened without them; saving it replaces them.</source>
        <translation>Les ajustements de points de %1 n’ont pas pu être lus. Le championnat est ouvert sans eux ; l’enregistrer les remplace.</translation>
    </message>
    <message>
        <source>Some of the data at the end of %1 could not be read. The division is opened with everything before it; saving it drops what could not be read.</source>
        <translation>Certaines données à la fin de %1 n’ont pas pu être lues. Le championnat est ouvert avec tout ce qui précède ; l’enregistrer supprime ce qui n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The points adjustments in this file could not be read. Saving replaces them with the adjustments shown now. Save anyway?</source>
        <translation>Les ajustements de points de ce fichier n’ont pas pu être lus. L’enregistrement les remplace par les ajustements affichés. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Some of the data at the end of this file could not be read. Saving drops it and keeps what is shown now. Save anyway?</source>
        <translation>Certaines données à la fin de ce fichier n’ont pas pu être lues. L’enregistrement les supprime et garde ce qui est affiché. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>This division cannot be saved: its calendar does not fit its matches.</source>
        <translation>Ce championnat ne peut pas être enregistré : son calendrier ne correspond pas à ses matchs.</translation>
    </message>
    <message>
        <source>Invalid division file: a win gives %1 points, not 2 or 3</source>
        <translation>Fichier de championnat non valide : une victoire rapporte %1 points, et non 2 ou 3</translation>
    </message>
    <message>
        <source>This division cannot be saved: its file would take %1 bytes, and a division file holds at most %2.</source>
        <translation>Ce championnat ne peut pas être enregistré : son fichier ferait %1 octets, et un fichier de championnat en contient au plus %2.</translation>
    </message>
    <message>
        <source>Invalid division file</source>
        <translation>Fichier de championnat non valide</translation>
    </message>
    <message>
        <source>%1 bytes, last changed %2</source>
        <translation>%1 octets, dernière modification %2</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program after you opened it.

Yes saves your division there again, No saves it under another name, Cancel goes back to it.</source>
        <translation>%1 a été supprimé ou renommé par un autre programme après que vous l’avez ouvert.

Oui y enregistre à nouveau votre championnat, Non l’enregistre sous un autre nom, Annuler y revient.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after you opened it: its content is different at the same size and time (%2).

Yes replaces it with your division, No saves your division under another name, Cancel goes back to it.</source>
        <translation>%1 a été modifié par un autre programme après que vous l’avez ouvert : son contenu est différent pour la même taille et la même heure (%2).

Oui le remplace par votre championnat, Non enregistre votre championnat sous un autre nom, Annuler y revient.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after you opened it: it was %2; it is now %3.

Yes replaces it with your division, No saves your division under another name, Cancel goes back to it.</source>
        <translation>%1 a été modifié par un autre programme après que vous l’avez ouvert : il avait %2 ; il a maintenant %3.

Oui le remplace par votre championnat, Non enregistre votre championnat sous un autre nom, Annuler y revient.</translation>
    </message>
    <message>
        <source>The division is being changed by another program; try again</source>
        <translation>Un autre programme modifie le championnat ; réessayez</translation>
    </message>
    <message>
        <source>This division cannot be saved: the name &quot;%1&quot; is not valid.</source>
        <translation>Ce championnat ne peut pas être enregistré : le nom « %1 » n’est pas valide.</translation>
    </message>
    <message>
        <source>This division cannot be saved: its sort rules or decided order are not valid.</source>
        <translation>Ce championnat ne peut pas être enregistré : ses critères de classement ou son ordre décidé ne sont pas valides.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>%1 pts: %2</source>
        <translation>%1 pts : %2</translation>
    </message>
    <message>
        <source>%1 pts, %2</source>
        <translation>%1 pts, %2</translation>
    </message>
    <message>
        <source>%1 pts, %2: %3</source>
        <translation>%1 pts, %2 : %3</translation>
    </message>
    <message>
        <source>* points adjusted</source>
        <translation>* points ajustés</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Home-Team</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Away-Team</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Promotion</translation>
    </message>
    <message>
        <source>Play-off</source>
        <translation>Barrages</translation>
    </message>
    <message>
        <source>Relegation</source>
        <translation>Relégation</translation>
    </message>
    <message>
        <source>%1: own team</source>
        <translation>%1 : votre équipe</translation>
    </message>
    <message>
        <source>Points Adjustments</source>
        <translation>Ajustements de points</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Note: Table includes predicted results</source>
        <translation>Remarque : le classement inclut des résultats pronostiqués</translation>
    </message>
    <message>
        <source>Match Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Match Fixtures</source>
        <translation>Matchs à jouer</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Pour</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contre</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Change History</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>%1e journée</translation>
    </message>
    <message>
        <source>No round</source>
        <translation>Sans journée</translation>
    </message>
    <message>
        <source>Page made on %1</source>
        <translation>Page créée le %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>D</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>[W], [L]: awarded</source>
        <translation>[V], [D] : sur tapis vert</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Top</source>
        <translation>Leader</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Lanterne rouge</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>%1pts</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Défaite</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>command line</source>
        <translation>ligne de commande</translation>
    </message>
    <message>
        <source>window</source>
        <translation>fenêtre</translation>
    </message>
    <message>
        <source>Earlier history was dropped</source>
        <translation>L’historique antérieur a été supprimé</translation>
    </message>
    <message>
        <source>%1 (undone)</source>
        <translation>%1 (annulé)</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Après</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not UTF-8</source>
        <translation>n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the header names no %1 column</source>
        <translation>l’en-tête ne nomme pas de colonne %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of the form dd/mm/yy</source>
        <translation>« %1 » n’est pas une date de la forme jj/mm/aa</translation>
    </message>
    <message>
        <source>&apos;%1-%2&apos; is not a possible score</source>
        <translation>« %1-%2 » n’est pas un score possible</translation>
    </message>
    <message>
        <source>the result &apos;%1&apos; does not agree with the score %2-%3</source>
        <translation>le résultat « %1 » ne correspond pas au score %2-%3</translation>
    </message>
    <message>
        <source>the result &apos;%1&apos; is given without a score</source>
        <translation>le résultat « %1 » est donné sans score</translation>
    </message>
    <message>
        <source>a match that is not an object</source>
        <translation>un match qui n’est pas un objet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>« %1 » n’est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>the full-time score is not a pair of goal counts</source>
        <translation>le score final n’est pas une paire de nombres de buts</translation>
    </message>
    <message>
        <source>the score is not a possible one</source>
        <translation>le score n’est pas possible</translation>
    </message>
    <message>
        <source>&quot;matches&quot; is not a list</source>
        <translation>« matches » n’est pas une liste</translation>
    </message>
    <message>
        <source>the JSON cannot be read: %1</source>
        <translation>le JSON ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>the JSON is not an object with a season&apos;s matches</source>
        <translation>le JSON n’est pas un objet avec les matchs d’une saison</translation>
    </message>
    <message>
        <source>&quot;rounds&quot; is not a list</source>
        <translation>« rounds » n’est pas une liste</translation>
    </message>
    <message>
        <source>a round without &quot;matches&quot;</source>
        <translation>une journée sans « matches »</translation>
    </message>
    <message>
        <source>the JSON has neither &quot;matches&quot; nor &quot;rounds&quot;</source>
        <translation>le JSON n’a ni « matches » ni « rounds »</translation>
    </message>
    <message>
        <source>the date has no year, and no heading names the season</source>
        <translation>la date n’a pas d’année, et aucun titre ne nomme la saison</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>« %1 » n’est pas une date</translation>
    </message>
    <message>
        <source>%1 was a %2, not a %3</source>
        <translation>le %1 était un %2, pas un %3</translation>
    </message>
    <message>
        <source>a second heading: the file holds more than one season</source>
        <translation>un deuxième titre : le fichier contient plus d’une saison</translation>
    </message>
    <message>
        <source>a &apos;[&apos; without its &apos;]&apos;</source>
        <translation>un « [ » sans son « ] »</translation>
    </message>
    <message>
        <source>the mark &apos;[%1]&apos; is not one the importer knows</source>
        <translation>la marque « [%1] » n’est pas connue de l’importation</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time of day</source>
        <translation>« %1 » n’est pas une heure de la journée</translation>
    </message>
    <message>
        <source>the half-time score has no &apos;)&apos;</source>
        <translation>le score à la mi-temps n’a pas de « ) »</translation>
    </message>
    <message>
        <source>a cancelled match with a score</source>
        <translation>un match annulé avec un score</translation>
    </message>
    <message>
        <source>this line is none of a heading, a round, a date or a match</source>
        <translation>cette ligne n’est ni un titre, ni une journée, ni une date, ni un match</translation>
    </message>
    <message>
        <source>an awarded match without its score</source>
        <translation>un match sur tapis vert sans son score</translation>
    </message>
    <message>
        <source>the result has no date line before it</source>
        <translation>le résultat n’a pas de ligne de date avant lui</translation>
    </message>
    <message>
        <source>text after the end of the JSON value</source>
        <translation>du texte après la fin de la valeur JSON</translation>
    </message>
    <message>
        <source>a value that is not JSON</source>
        <translation>une valeur qui n’est pas du JSON</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>des valeurs imbriquées trop profondément</translation>
    </message>
    <message>
        <source>the JSON ends where a value should be</source>
        <translation>le JSON se termine là où une valeur devrait se trouver</translation>
    </message>
    <message>
        <source>an unexpected &apos;%1&apos;</source>
        <translation>un « %1 » inattendu</translation>
    </message>
    <message>
        <source>a number without digits</source>
        <translation>un nombre sans chiffres</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>un nombre sans chiffres après le point</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>un nombre sans chiffres dans son exposant</translation>
    </message>
    <message>
        <source>a \u escape cut short</source>
        <translation>un échappement \u tronqué</translation>
    </message>
    <message>
        <source>a \u escape that is not hexadecimal</source>
        <translation>un échappement \u qui n’est pas hexadécimal</translation>
    </message>
    <message>
        <source>a string that is never closed</source>
        <translation>une chaîne jamais fermée</translation>
    </message>
    <message>
        <source>a line break inside a string</source>
        <translation>un saut de ligne dans une chaîne</translation>
    </message>
    <message>
        <source>half a surrogate pair</source>
        <translation>une moitié de paire de substitution</translation>
    </message>
    <message>
        <source>an unknown escape &apos;\%1&apos;</source>
        <translation>un échappement inconnu « \%1 »</translation>
    </message>
    <message>
        <source>an array that is never closed</source>
        <translation>un tableau jamais fermé</translation>
    </message>
    <message>
        <source>a &apos;,&apos; or &apos;]&apos; missing in an array</source>
        <translation>une « , » ou un « ] » manque dans un tableau</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>un membre sans nom</translation>
    </message>
    <message>
        <source>a &apos;:&apos; missing in an object</source>
        <translation>un « : » manque dans un objet</translation>
    </message>
    <message>
        <source>an object that is never closed</source>
        <translation>un objet jamais fermé</translation>
    </message>
    <message>
        <source>a &apos;,&apos; or &apos;}&apos; missing in an object</source>
        <translation>une « , » ou une « } » manque dans un objet</translation>
    </message>
    <message>
        <source>the file is larger than the 16 MiB the importer reads</source>
        <translation>le fichier dépasse les 16 Mio que lit l’importation</translation>
    </message>
    <message>
        <source>the file is in none of the formats the importer reads (football-data CSV, Football.TXT, football.json, a Tablewick export)</source>
        <translation>le fichier n’est dans aucun des formats que lit l’importation (CSV football-data, Football.TXT, football.json, un export Tablewick)</translation>
    </message>
    <message>
        <source>the file holds no matches</source>
        <translation>le fichier ne contient aucun match</translation>
    </message>
    <message>
        <source>the match names no home team or no away team</source>
        <translation>le match ne nomme pas d’équipe à domicile ou à l’extérieur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot play itself</source>
        <translation>« %1 » ne peut pas jouer contre elle-même</translation>
    </message>
    <message>
        <source>the result has no date</source>
        <translation>le résultat n’a pas de date</translation>
    </message>
    <message>
        <source>detected from the content</source>
        <translation>reconnu d’après le contenu</translation>
    </message>
    <message>
        <source>football-data CSV</source>
        <translation>CSV football-data</translation>
    </message>
    <message>
        <source>Tablewick export</source>
        <translation>export Tablewick</translation>
    </message>
    <message>
        <source>%1 team</source>
        <translation>%1 équipe</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 équipes</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>%1 %2: give the team a name that can be stored</source>
        <translation>%1 %2 : donnez à l’équipe un nom qui puisse être enregistré</translation>
    </message>
    <message>
        <source>the name given for %1, %2, %3</source>
        <translation>le nom donné à %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 and %2 would both be named %3</source>
        <translation>%1 et %2 s’appelleraient toutes deux %3</translation>
    </message>
    <message>
        <source>the file names %1; a division has 8 to 24</source>
        <translation>le fichier nomme %1 ; un championnat en a de 8 à 24</translation>
    </message>
    <message>
        <source>%1 are at home to %2 more often than teams meeting %3 times are</source>
        <translation>%1 reçoit %2 plus souvent que ne le permettent %3 rencontres</translation>
    </message>
    <message>
        <source>the division needs a table name</source>
        <translation>le championnat a besoin d’un nom de classement</translation>
    </message>
    <message>
        <source>the table name %1 %2</source>
        <translation>le nom du classement %1 %2</translation>
    </message>
    <message>
        <source>the points for a win are 2 or 3</source>
        <translation>une victoire rapporte 2 ou 3 points</translation>
    </message>
    <message>
        <source>the promotion, play-off and relegation places are more than the %1</source>
        <translation>les places de promotion, de barrages et de relégation dépassent les %1</translation>
    </message>
    <message>
        <source>there is no team number %1</source>
        <translation>il n’y a pas d’équipe numéro %1</translation>
    </message>
    <message>
        <source>the sort rules %1 are not one to sixteen different codes of rules (1 to 9, A to C)</source>
        <translation>les critères de classement %1 ne sont pas de un à seize codes de critère différents (1 à 9, A à C)</translation>
    </message>
    <message>
        <source>%1 is not a team of the file</source>
        <translation>%1 n’est pas une équipe du fichier</translation>
    </message>
    <message>
        <source>the reason %1 %2</source>
        <translation>le motif %1 %2</translation>
    </message>
    <message>
        <source>%1 is not a team of the division</source>
        <translation>%1 n’est pas une équipe du championnat</translation>
    </message>
    <message>
        <source>%1 and %2 are both taken as %3</source>
        <translation>%1 et %2 sont toutes deux prises pour %3</translation>
    </message>
    <message>
        <source>%1 are at home to %2 more often than the division&apos;s meetings allow</source>
        <translation>%1 reçoit %2 plus souvent que ne le permettent les rencontres du championnat</translation>
    </message>
    <message>
        <source>the points adjustments of the file are not imported into a division that exists</source>
        <translation>les ajustements de points du fichier ne sont pas importés dans un championnat existant</translation>
    </message>
    <message>
        <source>The file has %1; nothing was imported</source>
        <translation>Le fichier contient %1 ; rien n’a été importé</translation>
    </message>
    <message>
        <source>%1 result of the file differs from the recorded ones; nothing was imported</source>
        <translation>%1 résultat du fichier diffère de ceux enregistrés ; rien n’a été importé</translation>
    </message>
    <message>
        <source>%1 results of the file differ from the recorded ones; nothing was imported</source>
        <translation>%1 résultats du fichier diffèrent de ceux enregistrés ; rien n’a été importé</translation>
    </message>
    <message>
        <source>holds %1, which a division file cannot store</source>
        <translation>contient %1, qu’un fichier de championnat ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>Results imported from %1</source>
        <translation>Résultats importés de %1</translation>
    </message>
    <message>
        <source>%1 added, %2 replaced</source>
        <translation>%1 ajoutés, %2 remplacés</translation>
    </message>
    <message>
        <source>a quote is opened and never closed</source>
        <translation>un guillemet est ouvert et jamais fermé</translation>
    </message>
    <message>
        <source>day, month, year</source>
        <translation>jour, mois, année</translation>
    </message>
    <message>
        <source>month, day, year</source>
        <translation>mois, jour, année</translation>
    </message>
    <message>
        <source>year, month, day</source>
        <translation>année, mois, jour</translation>
    </message>
    <message>
        <source>the column heading of &quot;%1&quot; is missing</source>
        <translation>l’en-tête de colonnes de « %1 » manque</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date in the order %2</source>
        <translation>« %1 » n’est pas une date dans l’ordre %2</translation>
    </message>
    <message>
        <source>the line has %1 fields; %2 has %3</source>
        <translation>la ligne a %1 champs ; %2 en a %3</translation>
    </message>
    <message>
        <source>this line belongs to no block of the export</source>
        <translation>cette ligne n’appartient à aucun bloc de l’export</translation>
    </message>
    <message>
        <source>a result</source>
        <translation>un résultat</translation>
    </message>
    <message>
        <source>a fixture</source>
        <translation>un match</translation>
    </message>
    <message>
        <source>an adjustment</source>
        <translation>un ajustement</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an adjustment of -99 to 99 points</source>
        <translation>« %1 » n’est pas un ajustement de -99 à 99 points</translation>
    </message>
    <message>
        <source>a row of the table</source>
        <translation>une ligne du classement</translation>
    </message>
    <message>
        <source>a row of the table without its team</source>
        <translation>une ligne du classement sans son équipe</translation>
    </message>
    <message>
        <source>%1 v %2: awarded</source>
        <translation>%1 - %2 : sur tapis vert</translation>
    </message>
    <message>
        <source>%1 v %2: cancelled</source>
        <translation>%1 - %2 : annulé</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 avec indicateur d’ordre des octets</translation>
    </message>
    <message>
        <source>UTF-16 with byte-order mark</source>
        <translation>UTF-16 avec indicateur d’ordre des octets</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>The target is a folder, not a file</source>
        <translation>La cible est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>The file has other names (hard links) that saving would part from it; it was not saved</source>
        <translation>Le fichier a d’autres noms (liens physiques) que l’enregistrement séparerait de lui ; il n’a pas été enregistré</translation>
    </message>
</context>
<context>
    <name>MatchState</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>awarded to %1: %2 withdrew</source>
        <translation>donné gagné à %1 : %2 s’est retiré</translation>
    </message>
    <message>
        <source>awarded to %1, %2</source>
        <translation>donné gagné à %1, %2</translation>
    </message>
    <message>
        <source>awarded to %1 without goals</source>
        <translation>donné gagné à %1 sans buts</translation>
    </message>
    <message>
        <source>void: both teams withdrew</source>
        <translation>annulé : les deux équipes se sont retirées</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>abandoned, to be replayed</source>
        <translation>arrêté, à rejouer</translation>
    </message>
    <message>
        <source>postponed from %1</source>
        <translation>reporté du %1</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>reporté</translation>
    </message>
    <message>
        <source>expunged with %1</source>
        <translation>annulé avec %1</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record expunged</source>
        <translation>%1 s’est retiré le %2 : résultats annulés</translation>
    </message>
    <message>
        <source>%1 withdrew: record expunged</source>
        <translation>%1 s’est retiré : résultats annulés</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record expunged, left out of the table</source>
        <translation>%1 s’est retiré le %2 : résultats annulés, hors classement</translation>
    </message>
    <message>
        <source>%1 withdrew: record expunged, left out of the table</source>
        <translation>%1 s’est retiré : résultats annulés, hors classement</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record stands, its remaining matches awarded to the opponents</source>
        <translation>%1 s’est retiré le %2 : ses résultats sont maintenus, ses matchs restants donnés gagnés aux adversaires</translation>
    </message>
    <message>
        <source>%1 withdrew: record stands, its remaining matches awarded to the opponents</source>
        <translation>%1 s’est retiré : ses résultats sont maintenus, ses matchs restants donnés gagnés aux adversaires</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 awarded match counts as a win for one side and a defeat for the other</source>
        <translation>%1 match sur tapis vert compte comme une victoire pour une équipe et une défaite pour l’autre</translation>
    </message>
    <message>
        <source>%1 awarded match counts as a win for one side and a defeat for the other, in no head-to-head table</source>
        <translation>%1 match sur tapis vert compte comme une victoire pour une équipe et une défaite pour l’autre, dans aucune confrontation directe</translation>
    </message>
    <message>
        <source>%1 awarded matches count as a win for one side and a defeat for the other</source>
        <translation>%1 matchs sur tapis vert comptent comme une victoire pour une équipe et une défaite pour l’autre</translation>
    </message>
    <message>
        <source>%1 awarded matches count as a win for one side and a defeat for the other, in no head-to-head table</source>
        <translation>%1 matchs sur tapis vert comptent comme une victoire pour une équipe et une défaite pour l’autre, dans aucune confrontation directe</translation>
    </message>
    <message>
        <source>withdrawn</source>
        <translation>retiré</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The adjustments of %1 would take its points beyond what the table can show (%2 to %3)</source>
        <translation>Les ajustements de %1 porteraient ses points au-delà de ce que le classement peut afficher (%2 à %3)</translation>
    </message>
    <message>
        <source>The adjustment is not one a division can hold</source>
        <translation>Un championnat ne peut pas contenir cet ajustement</translation>
    </message>
    <message>
        <source>All games have been played</source>
        <translation>Tous les matchs ont été joués</translation>
    </message>
    <message>
        <source>Remaining Game</source>
        <translation>Dernier match restant</translation>
    </message>
    <message>
        <source>Remaining %1 Games</source>
        <translation>%1 matchs restants</translation>
    </message>
    <message>
        <source>Match %1 is not a match still to be played.</source>
        <translation>Le match %1 n’est pas un match restant à jouer.</translation>
    </message>
    <message>
        <source>Predicted result for this match: %1</source>
        <translation>Résultat pronostiqué pour ce match : %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>Impossible d’écrire dans %1
%2</translation>
    </message>
</context>
<context>
    <name>SortPreset</name>
    <message>
        <source>%1.
&quot;Decided order&quot;: %2</source>
        <translation>%1.
« Ordre décidé » : %2</translation>
    </message>
    <message>
        <source>Premier League, 1992-93 to 2018-19</source>
        <translation>Premier League, de 1992-93 à 2018-19</translation>
    </message>
    <message>
        <source>a play-off</source>
        <translation>un match d’appui</translation>
    </message>
    <message>
        <source>Premier League, from 2019-20</source>
        <translation>Premier League, depuis 2019-20</translation>
    </message>
    <message>
        <source>Bundesliga and 2. Bundesliga, DFL match regulations from 2018-19</source>
        <translation>Bundesliga et 2. Bundesliga, règlement de la DFL depuis 2018-19</translation>
    </message>
    <message>
        <source>La Liga, RFEF general regulations, from 2006-07</source>
        <translation>La Liga, règlement général de la RFEF, depuis 2006-07</translation>
    </message>
    <message>
        <source>the fair-play table</source>
        <translation>le classement du fair-play</translation>
    </message>
    <message>
        <source>Serie A, from 2005-06</source>
        <translation>Serie A, depuis 2005-06</translation>
    </message>
    <message>
        <source>lots, or a play-off for the title</source>
        <translation>un tirage au sort, ou un match d’appui pour le titre</translation>
    </message>
    <message>
        <source>Ligue 1, 2023-24 and 2024-25</source>
        <translation>Ligue 1, 2023-24 et 2024-25</translation>
    </message>
    <message>
        <source>UEFA club competitions&apos; group stages, 2021-22 to 2023-24</source>
        <translation>Phases de groupes des compétitions de clubs de l’UEFA, de 2021-22 à 2023-24</translation>
    </message>
    <message>
        <source>disciplinary points, then the club coefficient</source>
        <translation>les points disciplinaires, puis le coefficient du club</translation>
    </message>
</context>
<context>
    <name>SortRule</name>
    <message>
        <source>Points total</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Goal difference</source>
        <translation>Différence de buts</translation>
    </message>
    <message>
        <source>Goals scored</source>
        <translation>Buts marqués</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nom de l’équipe</translation>
    </message>
    <message>
        <source>Head-to-head points</source>
        <translation>Confrontations directes : points</translation>
    </message>
    <message>
        <source>Head-to-head goal difference</source>
        <translation>Confrontations directes : différence de buts</translation>
    </message>
    <message>
        <source>Head-to-head goals scored</source>
        <translation>Confrontations directes : buts marqués</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Matchs gagnés</translation>
    </message>
    <message>
        <source>Away goals scored</source>
        <translation>Buts marqués à l’extérieur</translation>
    </message>
    <message>
        <source>Away wins</source>
        <translation>Victoires à l’extérieur</translation>
    </message>
    <message>
        <source>Head-to-head away goals</source>
        <translation>Confrontations directes : buts à l’extérieur</translation>
    </message>
    <message>
        <source>Decided order</source>
        <translation>Ordre décidé</translation>
    </message>
</context>
<context>
    <name>SortRulePhrase</name>
    <message>
        <source>points total</source>
        <translation>les points</translation>
    </message>
    <message>
        <source>goal difference</source>
        <translation>la différence de buts</translation>
    </message>
    <message>
        <source>goals scored</source>
        <translation>les buts marqués</translation>
    </message>
    <message>
        <source>team name</source>
        <translation>le nom de l’équipe</translation>
    </message>
    <message>
        <source>head-to-head points</source>
        <translation>les points en confrontations directes</translation>
    </message>
    <message>
        <source>head-to-head goal difference</source>
        <translation>la différence de buts en confrontations directes</translation>
    </message>
    <message>
        <source>head-to-head goals scored</source>
        <translation>les buts marqués en confrontations directes</translation>
    </message>
    <message>
        <source>games won</source>
        <translation>les matchs gagnés</translation>
    </message>
    <message>
        <source>away goals scored</source>
        <translation>les buts marqués à l’extérieur</translation>
    </message>
    <message>
        <source>away wins</source>
        <translation>les victoires à l’extérieur</translation>
    </message>
    <message>
        <source>head-to-head away goals</source>
        <translation>les buts à l’extérieur en confrontations directes</translation>
    </message>
    <message>
        <source>decided order</source>
        <translation>l’ordre décidé</translation>
    </message>
</context>
<context>
    <name>SortRules</name>
    <message>
        <source>There can be at most %1 sort rules</source>
        <translation>Il peut y avoir au plus %1 critères de classement</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a sort rule</source>
        <translation>« %1 » n’est pas un critère de classement</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; is listed twice</source>
        <translation>Le critère « %1 » figure deux fois</translation>
    </message>
    <message>
        <source>The decided order names a team that is not in the division, or a team twice</source>
        <translation>L’ordre décidé nomme une équipe absente du championnat, ou une équipe deux fois</translation>
    </message>
    <message>
        <source>You must have at least one active sort rule</source>
        <translation>Il faut au moins un critère de classement actif</translation>
    </message>
</context>
<context>
    <name>StateMark</name>
    <message>
        <source>A</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>V</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Arr</translation>
    </message>
    <message>
        <source>P</source>
        <translation>R</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>awarded</source>
        <translation>sur tapis vert</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>abandoned, to be replayed</source>
        <translation>arrêté, à rejouer</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>reporté</translation>
    </message>
    <message>
        <source>expunged with a withdrawn team&apos;s record</source>
        <translation>annulé avec les résultats d’une équipe retirée</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>States</name>
    <message>
        <source>A score takes 0 to %1 goals a side</source>
        <translation>Un score compte de 0 à %1 buts par équipe</translation>
    </message>
    <message>
        <source>The reason is longer than %1 characters</source>
        <translation>Le motif dépasse %1 caractères</translation>
    </message>
    <message>
        <source>The reason holds a control character (a tab, a line break, an escape)</source>
        <translation>Le motif contient un caractère de contrôle (tabulation, saut de ligne, échappement)</translation>
    </message>
    <message>
        <source>There is no match %1 (the division has %2)</source>
        <translation>Il n’y a pas de match %1 (le championnat en a %2)</translation>
    </message>
    <message>
        <source>%1 follows the withdrawal of %2: undo the withdrawal to change it</source>
        <translation>%1 découle du retrait de %2 : annulez le retrait pour le modifier</translation>
    </message>
    <message>
        <source>A match awarded to %1 takes a score it wins, not %2</source>
        <translation>Un match donné gagné à %1 prend un score que %1 gagne, pas %2</translation>
    </message>
    <message>
        <source>%1 cannot be postponed: it is not a match still to be played</source>
        <translation>%1 ne peut pas être reporté : ce n’est pas un match restant à jouer</translation>
    </message>
    <message>
        <source>There is no team %1 (the division has %2)</source>
        <translation>Il n’y a pas d’équipe %1 (le championnat en a %2)</translation>
    </message>
    <message>
        <source>%1 has withdrawn already</source>
        <translation>%1 s’est déjà retiré</translation>
    </message>
    <message>
        <source>The withdrawal&apos;s date is not a valid date</source>
        <translation>La date du retrait n’est pas une date valide</translation>
    </message>
    <message>
        <source>The withdrawal of %1 cannot be undone while %2, which withdrew after it, is withdrawn: undo the withdrawal of %2 first</source>
        <translation>Le retrait de %1 ne peut pas être annulé tant que %2, retiré après lui, reste retiré : annulez d’abord le retrait de %2</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>%1 v %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>TableTitle</name>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>P</source>
        <translation>J</translation>
    </message>
    <message>
        <source>W</source>
        <translation>G</translation>
    </message>
    <message>
        <source>D</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <translation>P</translation>
    </message>
    <message>
        <source>F</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>A</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>GD</source>
        <translation>Diff</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>PP</translation>
    </message>
</context>
<context>
    <name>TieReason</name>
    <message>
        <source>%1: %2 v %3</source>
        <translation>%1 : %2 à %3</translation>
    </message>
    <message>
        <source>%1 (mini-league of %2)</source>
        <translation>%1 (mini-classement de %2)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>Level with %1 on every rule: both share place %2, in team-number order</source>
        <translation>À égalité avec %1 sur tous les critères : les deux partagent la place %2, dans l’ordre des numéros d’équipe</translation>
    </message>
    <message>
        <source>Above %1 on %2</source>
        <translation>Devant %1 selon %2</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) level on every rule: both share place %5, in team-number order</source>
        <translation>%1 (%2) et %3 (%4) à égalité sur tous les critères : les deux partagent la place %5, dans l’ordre des numéros d’équipe</translation>
    </message>
    <message>
        <source>%1 (%2) above %3 (%4) on %5</source>
        <translation>%1 (%2) devant %3 (%4) selon %5</translation>
    </message>
</context>
</TS>
