<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Calendar</name>
    <message>
        <source>The calendar has rounds 1 to %1.</source>
        <translation>El calendario tiene las jornadas 1 a %1.</translation>
    </message>
    <message>
        <source>There is no match %1 (the matches are 1 to %2).</source>
        <translation>No hay partido %1 (los partidos son del 1 al %2).</translation>
    </message>
    <message>
        <source>The new date of the match is not a date.</source>
        <translation>La nueva fecha del partido no es una fecha.</translation>
    </message>
    <message>
        <source>The kick-off time is not a time of day.</source>
        <translation>La hora de inicio no es una hora del día.</translation>
    </message>
    <message>
        <source>This division has no calendar yet.</source>
        <translation>Esta liga aún no tiene calendario.</translation>
    </message>
    <message>
        <source>The first matchday is not a date.</source>
        <translation>La primera jornada no es una fecha.</translation>
    </message>
    <message>
        <source>The days between matchdays must be 1 to %1.</source>
        <translation>Entre jornadas debe haber de 1 a %1 días.</translation>
    </message>
    <message>
        <source>A range of dates left out does not run from one date to the same or a later one.</source>
        <translation>Un intervalo de fechas excluido no va de una fecha a la misma o a una posterior.</translation>
    </message>
    <message>
        <source>The dates of the rounds run past the last date there is.</source>
        <translation>Las fechas de las jornadas pasan de la última fecha posible.</translation>
    </message>
    <message>
        <source>The fixtures of this division are not every pair of teams once at home and once away in each cycle, so no calendar can be made for them.</source>
        <translation>Los partidos de esta liga no enfrentan a cada pareja de equipos una vez en casa y otra fuera en cada vuelta, así que no se puede crear un calendario para ellos.</translation>
    </message>
    <message>
        <source>The results already played do not fit a calendar with these options: the matches played would have to move to other rounds.</source>
        <translation>Los resultados ya jugados no encajan en un calendario con estas opciones: los partidos jugados tendrían que pasar a otras jornadas.</translation>
    </message>
    <message>
        <source>With %1 teams the meetings of a pair can be 1 to %2 rounds apart.</source>
        <translation>Con %1 equipos, los partidos de una pareja pueden estar separados de 1 a %2 jornadas.</translation>
    </message>
    <message>
        <source>A ground is shared by two different teams of the division.</source>
        <translation>Un estadio lo comparten dos equipos distintos de la liga.</translation>
    </message>
    <message>
        <source>A team can share its ground with one other team only.</source>
        <translation>Un equipo solo puede compartir su estadio con otro equipo.</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 promoted, %2 in play-offs, %3 relegated</source>
        <translation>%1 ascendidos, %2 en promoción, %3 descendidos</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 jornadas</translation>
    </message>
    <message>
        <source>%1 rounds from %2 to %3</source>
        <translation>%1 jornadas del %2 al %3</translation>
    </message>
    <message>
        <source>awarded to %1, %2</source>
        <translation>adjudicado a %1, %2</translation>
    </message>
    <message>
        <source>awarded to %1 without goals</source>
        <translation>adjudicado a %1 sin goles</translation>
    </message>
    <message>
        <source>void</source>
        <translation>anulado</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>suspendido</translation>
    </message>
    <message>
        <source>postponed from %1</source>
        <translation>aplazado del %1</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>aplazado</translation>
    </message>
    <message>
        <source>record stands</source>
        <translation>resultados mantenidos</translation>
    </message>
    <message>
        <source>record expunged, left out</source>
        <translation>resultados anulados, fuera de la clasificación</translation>
    </message>
    <message>
        <source>record expunged</source>
        <translation>resultados anulados</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 match</source>
        <translation>%1 partido</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 partidos</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nombre de la clasificación</translation>
    </message>
    <message>
        <source>Own team</source>
        <translation>Tu equipo</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Puestos</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>Puntos por victoria</translation>
    </message>
    <message>
        <source>Division header changed</source>
        <translation>Cabecera de la liga cambiada</translation>
    </message>
    <message>
        <source>Sort rules</source>
        <translation>Reglas de desempate</translation>
    </message>
    <message>
        <source>Decided order</source>
        <translation>Orden decidido</translation>
    </message>
    <message>
        <source>Result recorded</source>
        <translation>Resultado registrado</translation>
    </message>
    <message>
        <source>Result corrected</source>
        <translation>Resultado corregido</translation>
    </message>
    <message>
        <source>Result cancelled</source>
        <translation>Resultado anulado</translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation>Pronóstico</translation>
    </message>
    <message>
        <source>Match changed</source>
        <translation>Partido cambiado</translation>
    </message>
    <message>
        <source>Results recorded</source>
        <translation>Resultados registrados</translation>
    </message>
    <message>
        <source>Results corrected</source>
        <translation>Resultados corregidos</translation>
    </message>
    <message>
        <source>Results cancelled</source>
        <translation>Resultados anulados</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Pronósticos</translation>
    </message>
    <message>
        <source>Matches changed</source>
        <translation>Partidos cambiados</translation>
    </message>
    <message>
        <source>match %1</source>
        <translation>partido %1</translation>
    </message>
    <message>
        <source>Team renamed</source>
        <translation>Equipo renombrado</translation>
    </message>
    <message>
        <source>Team records changed</source>
        <translation>Datos de los equipos cambiados</translation>
    </message>
    <message>
        <source>%1 adjustment</source>
        <translation>%1 ajuste</translation>
    </message>
    <message>
        <source>%1 adjustments</source>
        <translation>%1 ajustes</translation>
    </message>
    <message>
        <source>Adjustment added</source>
        <translation>Ajuste añadido</translation>
    </message>
    <message>
        <source>Adjustment removed</source>
        <translation>Ajuste eliminado</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Ajuste cambiado</translation>
    </message>
    <message>
        <source>Points adjustments changed</source>
        <translation>Ajustes de puntos cambiados</translation>
    </message>
    <message>
        <source>Calendar made</source>
        <translation>Calendario creado</translation>
    </message>
    <message>
        <source>Calendar removed</source>
        <translation>Calendario eliminado</translation>
    </message>
    <message>
        <source>Calendar made again</source>
        <translation>Calendario creado de nuevo</translation>
    </message>
    <message>
        <source>Match moved</source>
        <translation>Partido aplazado a otra fecha</translation>
    </message>
    <message>
        <source>Matches re-dated</source>
        <translation>Partidos con nueva fecha</translation>
    </message>
    <message>
        <source>Calendar changed</source>
        <translation>Calendario cambiado</translation>
    </message>
    <message>
        <source>Match state</source>
        <translation>Estado del partido</translation>
    </message>
    <message>
        <source>Match states</source>
        <translation>Estados de los partidos</translation>
    </message>
    <message>
        <source>Team withdrew</source>
        <translation>Equipo retirado</translation>
    </message>
    <message>
        <source>Withdrawal taken back</source>
        <translation>Retirada anulada</translation>
    </message>
    <message>
        <source>Withdrawal changed</source>
        <translation>Retirada cambiada</translation>
    </message>
    <message>
        <source>count</source>
        <translation>cuentan</translation>
    </message>
    <message>
        <source>do not count</source>
        <translation>no cuentan</translation>
    </message>
    <message>
        <source>Awarded matches in head-to-head</source>
        <translation>Partidos adjudicados en el enfrentamiento directo</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 cambiado</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>%1 block</source>
        <translation>bloque %1</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Datos no válidos para una fecha</translation>
    </message>
</context>
<context>
    <name>DecidedPlaces</name>
    <message>
        <source>The decided places cannot be worked out: %1 could not be loaded (%2)</source>
        <translation>No se pueden calcular los puestos decididos: no se pudo cargar %1 (%2)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The decided places cannot be worked out: %1 has no %2</source>
        <translation>No se pueden calcular los puestos decididos: %1 no tiene %2</translation>
    </message>
</context>
<context>
    <name>DivisionFile</name>
    <message>
        <source>This division cannot be saved: it holds %1 points adjustments, and a division file holds at most %2.</source>
        <translation>Esta liga no se puede guardar: tiene %1 ajustes de puntos y un archivo de liga admite como máximo %2.</translation>
    </message>
    <message>
        <source>The points adjustments in %1 could not be read. The division is opened without them; saving it replaces them.</source>
        <translation>No se pudieron leer los ajustes de puntos de %1. La liga se abre sin ellos; al guardarla se sustituyen.</translation>
    </message>
    <message>
        <source>Some of the data at the end of %1 could not be read. The division is opened with everything before it; saving it drops what could not be read.</source>
        <translation>No se pudieron leer algunos datos del final de %1. La liga se abre con todo lo anterior; al guardarla se descarta lo que no se pudo leer.</translation>
    </message>
    <message>
        <source>The points adjustments in this file could not be read. Saving replaces them with the adjustments shown now. Save anyway?</source>
        <translation>No se pudieron leer los ajustes de puntos de este archivo. Al guardar se sustituyen por los ajustes que se muestran ahora. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Some of the data at the end of this file could not be read. Saving drops it and keeps what is shown now. Save anyway?</source>
        <translation>No se pudieron leer algunos datos del final de este archivo. Al guardar se descartan y se conserva lo que se muestra ahora. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>This division cannot be saved: its calendar does not fit its matches.</source>
        <translation>Esta liga no se puede guardar: su calendario no se ajusta a sus partidos.</translation>
    </message>
    <message>
        <source>Invalid division file: a win gives %1 points, not 2 or 3</source>
        <translation>Archivo de liga no válido: una victoria da %1 puntos, no 2 ni 3</translation>
    </message>
    <message>
        <source>This division cannot be saved: its file would take %1 bytes, and a division file holds at most %2.</source>
        <translation>Esta liga no se puede guardar: su archivo ocuparía %1 bytes y un archivo de liga admite como máximo %2.</translation>
    </message>
    <message>
        <source>Invalid division file</source>
        <translation>Archivo de liga no válido</translation>
    </message>
    <message>
        <source>%1 bytes, last changed %2</source>
        <translation>%1 bytes, último cambio %2</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program after you opened it.

Yes saves your division there again, No saves it under another name, Cancel goes back to it.</source>
        <translation>Otro programa eliminó o renombró %1 después de que lo abrieras.

Sí vuelve a guardar tu liga allí, No la guarda con otro nombre, Cancelar vuelve a ella.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after you opened it: its content is different at the same size and time (%2).

Yes replaces it with your division, No saves your division under another name, Cancel goes back to it.</source>
        <translation>Otro programa cambió %1 después de que lo abrieras: su contenido es distinto con el mismo tamaño y hora (%2).

Sí lo sustituye por tu liga, No guarda tu liga con otro nombre, Cancelar vuelve a ella.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after you opened it: it was %2; it is now %3.

Yes replaces it with your division, No saves your division under another name, Cancel goes back to it.</source>
        <translation>Otro programa cambió %1 después de que lo abrieras: tenía %2; ahora tiene %3.

Sí lo sustituye por tu liga, No guarda tu liga con otro nombre, Cancelar vuelve a ella.</translation>
    </message>
    <message>
        <source>The division is being changed by another program; try again</source>
        <translation>Otro programa está cambiando la liga; inténtalo de nuevo</translation>
    </message>
    <message>
        <source>This division cannot be saved: the name &quot;%1&quot; is not valid.</source>
        <translation>Esta liga no se puede guardar: el nombre «%1» no es válido.</translation>
    </message>
    <message>
        <source>This division cannot be saved: its sort rules or decided order are not valid.</source>
        <translation>Esta liga no se puede guardar: sus reglas de desempate o su orden decidido no son válidos.</translation>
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
        <translation>%1 pts: %2</translation>
    </message>
    <message>
        <source>%1 pts, %2</source>
        <translation>%1 pts, %2</translation>
    </message>
    <message>
        <source>%1 pts, %2: %3</source>
        <translation>%1 pts, %2: %3</translation>
    </message>
    <message>
        <source>* points adjusted</source>
        <translation>* puntos ajustados</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Home-Team</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Away-Team</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Ascenso</translation>
    </message>
    <message>
        <source>Play-off</source>
        <translation>Promoción</translation>
    </message>
    <message>
        <source>Relegation</source>
        <translation>Descenso</translation>
    </message>
    <message>
        <source>%1: own team</source>
        <translation>%1: tu equipo</translation>
    </message>
    <message>
        <source>Points Adjustments</source>
        <translation>Ajustes de puntos</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Note: Table includes predicted results</source>
        <translation>Nota: la clasificación incluye resultados pronosticados</translation>
    </message>
    <message>
        <source>Match Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Match Fixtures</source>
        <translation>Partidos por jugar</translation>
    </message>
    <message>
        <source>For</source>
        <translation>A favor</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>En contra</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Change History</source>
        <translation>Historial de cambios</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Jornada %1</translation>
    </message>
    <message>
        <source>No round</source>
        <translation>Sin jornada</translation>
    </message>
    <message>
        <source>Page made on %1</source>
        <translation>Página creada el %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>W</source>
        <translation>G</translation>
    </message>
    <message>
        <source>D</source>
        <translation>E</translation>
    </message>
    <message>
        <source>L</source>
        <translation>P</translation>
    </message>
    <message>
        <source>[W], [L]: awarded</source>
        <translation>[G], [P]: adjudicado</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Top</source>
        <translation>Líder</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Colista</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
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
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Derrota</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>command line</source>
        <translation>línea de órdenes</translation>
    </message>
    <message>
        <source>window</source>
        <translation>ventana</translation>
    </message>
    <message>
        <source>Earlier history was dropped</source>
        <translation>El historial anterior se descartó</translation>
    </message>
    <message>
        <source>%1 (undone)</source>
        <translation>%1 (deshecho)</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Después</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not UTF-8</source>
        <translation>no es UTF-8</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contiene un carácter de control</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the header names no %1 column</source>
        <translation>la cabecera no nombra la columna %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of the form dd/mm/yy</source>
        <translation>«%1» no es una fecha de la forma dd/mm/aa</translation>
    </message>
    <message>
        <source>&apos;%1-%2&apos; is not a possible score</source>
        <translation>«%1-%2» no es un resultado posible</translation>
    </message>
    <message>
        <source>the result &apos;%1&apos; does not agree with the score %2-%3</source>
        <translation>el resultado «%1» no concuerda con el marcador %2-%3</translation>
    </message>
    <message>
        <source>the result &apos;%1&apos; is given without a score</source>
        <translation>el resultado «%1» aparece sin marcador</translation>
    </message>
    <message>
        <source>a match that is not an object</source>
        <translation>un partido que no es un objeto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>«%1» no es una fecha de la forma AAAA-MM-DD</translation>
    </message>
    <message>
        <source>the full-time score is not a pair of goal counts</source>
        <translation>el resultado final no es un par de cifras de goles</translation>
    </message>
    <message>
        <source>the score is not a possible one</source>
        <translation>el resultado no es posible</translation>
    </message>
    <message>
        <source>&quot;matches&quot; is not a list</source>
        <translation>«matches» no es una lista</translation>
    </message>
    <message>
        <source>the JSON cannot be read: %1</source>
        <translation>no se puede leer el JSON: %1</translation>
    </message>
    <message>
        <source>the JSON is not an object with a season&apos;s matches</source>
        <translation>el JSON no es un objeto con los partidos de una temporada</translation>
    </message>
    <message>
        <source>&quot;rounds&quot; is not a list</source>
        <translation>«rounds» no es una lista</translation>
    </message>
    <message>
        <source>a round without &quot;matches&quot;</source>
        <translation>una jornada sin «matches»</translation>
    </message>
    <message>
        <source>the JSON has neither &quot;matches&quot; nor &quot;rounds&quot;</source>
        <translation>el JSON no tiene ni «matches» ni «rounds»</translation>
    </message>
    <message>
        <source>the date has no year, and no heading names the season</source>
        <translation>la fecha no tiene año y ningún encabezado nombra la temporada</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>%1 was a %2, not a %3</source>
        <translation>%1 fue %2, no %3</translation>
    </message>
    <message>
        <source>a second heading: the file holds more than one season</source>
        <translation>un segundo encabezado: el archivo contiene más de una temporada</translation>
    </message>
    <message>
        <source>a &apos;[&apos; without its &apos;]&apos;</source>
        <translation>un «[» sin su «]»</translation>
    </message>
    <message>
        <source>the mark &apos;[%1]&apos; is not one the importer knows</source>
        <translation>la marca «[%1]» no es una que conozca la importación</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time of day</source>
        <translation>«%1» no es una hora del día</translation>
    </message>
    <message>
        <source>the half-time score has no &apos;)&apos;</source>
        <translation>el resultado del descanso no tiene «)»</translation>
    </message>
    <message>
        <source>a cancelled match with a score</source>
        <translation>un partido cancelado con resultado</translation>
    </message>
    <message>
        <source>this line is none of a heading, a round, a date or a match</source>
        <translation>esta línea no es un encabezado, una jornada, una fecha ni un partido</translation>
    </message>
    <message>
        <source>an awarded match without its score</source>
        <translation>un partido adjudicado sin su resultado</translation>
    </message>
    <message>
        <source>the result has no date line before it</source>
        <translation>el resultado no tiene una línea de fecha antes</translation>
    </message>
    <message>
        <source>text after the end of the JSON value</source>
        <translation>texto después del final del valor JSON</translation>
    </message>
    <message>
        <source>a value that is not JSON</source>
        <translation>un valor que no es JSON</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>valores anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>the JSON ends where a value should be</source>
        <translation>el JSON termina donde debería haber un valor</translation>
    </message>
    <message>
        <source>an unexpected &apos;%1&apos;</source>
        <translation>un «%1» inesperado</translation>
    </message>
    <message>
        <source>a number without digits</source>
        <translation>un número sin cifras</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>un número sin cifras después del punto</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>un número sin cifras en el exponente</translation>
    </message>
    <message>
        <source>a \u escape cut short</source>
        <translation>un escape \u cortado</translation>
    </message>
    <message>
        <source>a \u escape that is not hexadecimal</source>
        <translation>un escape \u que no es hexadecimal</translation>
    </message>
    <message>
        <source>a string that is never closed</source>
        <translation>una cadena que nunca se cierra</translation>
    </message>
    <message>
        <source>a line break inside a string</source>
        <translation>un salto de línea dentro de una cadena</translation>
    </message>
    <message>
        <source>half a surrogate pair</source>
        <translation>medio par sustituto</translation>
    </message>
    <message>
        <source>an unknown escape &apos;\%1&apos;</source>
        <translation>un escape desconocido «\%1»</translation>
    </message>
    <message>
        <source>an array that is never closed</source>
        <translation>una matriz que nunca se cierra</translation>
    </message>
    <message>
        <source>a &apos;,&apos; or &apos;]&apos; missing in an array</source>
        <translation>falta una «,» o un «]» en una matriz</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>un miembro sin nombre</translation>
    </message>
    <message>
        <source>a &apos;:&apos; missing in an object</source>
        <translation>falta un «:» en un objeto</translation>
    </message>
    <message>
        <source>an object that is never closed</source>
        <translation>un objeto que nunca se cierra</translation>
    </message>
    <message>
        <source>a &apos;,&apos; or &apos;}&apos; missing in an object</source>
        <translation>falta una «,» o una «}» en un objeto</translation>
    </message>
    <message>
        <source>the file is larger than the 16 MiB the importer reads</source>
        <translation>el archivo supera los 16 MiB que lee la importación</translation>
    </message>
    <message>
        <source>the file is in none of the formats the importer reads (football-data CSV, Football.TXT, football.json, a Tablewick export)</source>
        <translation>el archivo no está en ninguno de los formatos que lee la importación (CSV de football-data, Football.TXT, football.json, una exportación de Tablewick)</translation>
    </message>
    <message>
        <source>the file holds no matches</source>
        <translation>el archivo no contiene partidos</translation>
    </message>
    <message>
        <source>the match names no home team or no away team</source>
        <translation>el partido no nombra equipo local o visitante</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot play itself</source>
        <translation>«%1» no puede jugar contra sí mismo</translation>
    </message>
    <message>
        <source>the result has no date</source>
        <translation>el resultado no tiene fecha</translation>
    </message>
    <message>
        <source>detected from the content</source>
        <translation>detectado por el contenido</translation>
    </message>
    <message>
        <source>football-data CSV</source>
        <translation>CSV de football-data</translation>
    </message>
    <message>
        <source>Tablewick export</source>
        <translation>exportación de Tablewick</translation>
    </message>
    <message>
        <source>%1 team</source>
        <translation>%1 equipo</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 equipos</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 error</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>%1 %2: give the team a name that can be stored</source>
        <translation>%1 %2: dale al equipo un nombre que se pueda guardar</translation>
    </message>
    <message>
        <source>the name given for %1, %2, %3</source>
        <translation>el nombre dado a %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 and %2 would both be named %3</source>
        <translation>%1 y %2 se llamarían los dos %3</translation>
    </message>
    <message>
        <source>the file names %1; a division has 8 to 24</source>
        <translation>el archivo nombra %1; una liga tiene de 8 a 24</translation>
    </message>
    <message>
        <source>%1 are at home to %2 more often than teams meeting %3 times are</source>
        <translation>%1 recibe a %2 en casa más veces de lo que permiten %3 enfrentamientos</translation>
    </message>
    <message>
        <source>the division needs a table name</source>
        <translation>la liga necesita un nombre de clasificación</translation>
    </message>
    <message>
        <source>the table name %1 %2</source>
        <translation>el nombre de la clasificación %1 %2</translation>
    </message>
    <message>
        <source>the points for a win are 2 or 3</source>
        <translation>una victoria da 2 o 3 puntos</translation>
    </message>
    <message>
        <source>the promotion, play-off and relegation places are more than the %1</source>
        <translation>los puestos de ascenso, promoción y descenso son más que los %1</translation>
    </message>
    <message>
        <source>there is no team number %1</source>
        <translation>no hay equipo número %1</translation>
    </message>
    <message>
        <source>the sort rules %1 are not one to sixteen different codes of rules (1 to 9, A to C)</source>
        <translation>las reglas de desempate %1 no son de uno a dieciséis códigos de regla distintos (1 a 9, A a C)</translation>
    </message>
    <message>
        <source>%1 is not a team of the file</source>
        <translation>%1 no es un equipo del archivo</translation>
    </message>
    <message>
        <source>the reason %1 %2</source>
        <translation>el motivo %1 %2</translation>
    </message>
    <message>
        <source>%1 is not a team of the division</source>
        <translation>%1 no es un equipo de la liga</translation>
    </message>
    <message>
        <source>%1 and %2 are both taken as %3</source>
        <translation>%1 y %2 se toman los dos como %3</translation>
    </message>
    <message>
        <source>%1 are at home to %2 more often than the division&apos;s meetings allow</source>
        <translation>%1 recibe a %2 en casa más veces de lo que permiten los enfrentamientos de la liga</translation>
    </message>
    <message>
        <source>the points adjustments of the file are not imported into a division that exists</source>
        <translation>los ajustes de puntos del archivo no se importan a una liga que ya existe</translation>
    </message>
    <message>
        <source>The file has %1; nothing was imported</source>
        <translation>El archivo tiene %1; no se ha importado nada</translation>
    </message>
    <message>
        <source>%1 result of the file differs from the recorded ones; nothing was imported</source>
        <translation>%1 resultado del archivo difiere de los registrados; no se ha importado nada</translation>
    </message>
    <message>
        <source>%1 results of the file differ from the recorded ones; nothing was imported</source>
        <translation>%1 resultados del archivo difieren de los registrados; no se ha importado nada</translation>
    </message>
    <message>
        <source>holds %1, which a division file cannot store</source>
        <translation>contiene %1, que un archivo de liga no puede guardar</translation>
    </message>
    <message>
        <source>Results imported from %1</source>
        <translation>Resultados importados de %1</translation>
    </message>
    <message>
        <source>%1 added, %2 replaced</source>
        <translation>%1 añadidos, %2 sustituidos</translation>
    </message>
    <message>
        <source>a quote is opened and never closed</source>
        <translation>se abren comillas que nunca se cierran</translation>
    </message>
    <message>
        <source>day, month, year</source>
        <translation>día, mes, año</translation>
    </message>
    <message>
        <source>month, day, year</source>
        <translation>mes, día, año</translation>
    </message>
    <message>
        <source>year, month, day</source>
        <translation>año, mes, día</translation>
    </message>
    <message>
        <source>the column heading of &quot;%1&quot; is missing</source>
        <translation>falta la cabecera de columnas de «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date in the order %2</source>
        <translation>«%1» no es una fecha en el orden %2</translation>
    </message>
    <message>
        <source>the line has %1 fields; %2 has %3</source>
        <translation>la línea tiene %1 campos; %2 tiene %3</translation>
    </message>
    <message>
        <source>this line belongs to no block of the export</source>
        <translation>esta línea no pertenece a ningún bloque de la exportación</translation>
    </message>
    <message>
        <source>a result</source>
        <translation>un resultado</translation>
    </message>
    <message>
        <source>a fixture</source>
        <translation>un partido</translation>
    </message>
    <message>
        <source>an adjustment</source>
        <translation>un ajuste</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an adjustment of -99 to 99 points</source>
        <translation>«%1» no es un ajuste de -99 a 99 puntos</translation>
    </message>
    <message>
        <source>a row of the table</source>
        <translation>una fila de la clasificación</translation>
    </message>
    <message>
        <source>a row of the table without its team</source>
        <translation>una fila de la clasificación sin su equipo</translation>
    </message>
    <message>
        <source>%1 v %2: awarded</source>
        <translation>%1 - %2: adjudicado</translation>
    </message>
    <message>
        <source>%1 v %2: cancelled</source>
        <translation>%1 - %2: cancelado</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>UTF-16 with byte-order mark</source>
        <translation>UTF-16 con marca de orden de bytes</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>The target is a folder, not a file</source>
        <translation>El destino es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>The file has other names (hard links) that saving would part from it; it was not saved</source>
        <translation>El archivo tiene otros nombres (enlaces duros) que guardarlo separaría de él; no se ha guardado</translation>
    </message>
</context>
<context>
    <name>MatchState</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>awarded to %1: %2 withdrew</source>
        <translation>adjudicado a %1: %2 se retiró</translation>
    </message>
    <message>
        <source>awarded to %1, %2</source>
        <translation>adjudicado a %1, %2</translation>
    </message>
    <message>
        <source>awarded to %1 without goals</source>
        <translation>adjudicado a %1 sin goles</translation>
    </message>
    <message>
        <source>void: both teams withdrew</source>
        <translation>anulado: los dos equipos se retiraron</translation>
    </message>
    <message>
        <source>void</source>
        <translation>anulado</translation>
    </message>
    <message>
        <source>abandoned, to be replayed</source>
        <translation>suspendido, se volverá a jugar</translation>
    </message>
    <message>
        <source>postponed from %1</source>
        <translation>aplazado del %1</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>aplazado</translation>
    </message>
    <message>
        <source>expunged with %1</source>
        <translation>anulado con %1</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record expunged</source>
        <translation>%1 se retiró el %2: resultados anulados</translation>
    </message>
    <message>
        <source>%1 withdrew: record expunged</source>
        <translation>%1 se retiró: resultados anulados</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record expunged, left out of the table</source>
        <translation>%1 se retiró el %2: resultados anulados, fuera de la clasificación</translation>
    </message>
    <message>
        <source>%1 withdrew: record expunged, left out of the table</source>
        <translation>%1 se retiró: resultados anulados, fuera de la clasificación</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record stands, its remaining matches awarded to the opponents</source>
        <translation>%1 se retiró el %2: sus resultados se mantienen y los partidos restantes se adjudican a los rivales</translation>
    </message>
    <message>
        <source>%1 withdrew: record stands, its remaining matches awarded to the opponents</source>
        <translation>%1 se retiró: sus resultados se mantienen y los partidos restantes se adjudican a los rivales</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 awarded match counts as a win for one side and a defeat for the other</source>
        <translation>%1 partido adjudicado cuenta como victoria para un equipo y derrota para el otro</translation>
    </message>
    <message>
        <source>%1 awarded match counts as a win for one side and a defeat for the other, in no head-to-head table</source>
        <translation>%1 partido adjudicado cuenta como victoria para un equipo y derrota para el otro, en ningún enfrentamiento directo</translation>
    </message>
    <message>
        <source>%1 awarded matches count as a win for one side and a defeat for the other</source>
        <translation>%1 partidos adjudicados cuentan como victoria para un equipo y derrota para el otro</translation>
    </message>
    <message>
        <source>%1 awarded matches count as a win for one side and a defeat for the other, in no head-to-head table</source>
        <translation>%1 partidos adjudicados cuentan como victoria para un equipo y derrota para el otro, en ningún enfrentamiento directo</translation>
    </message>
    <message>
        <source>withdrawn</source>
        <translation>retirado</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The adjustments of %1 would take its points beyond what the table can show (%2 to %3)</source>
        <translation>Los ajustes de %1 llevarían sus puntos más allá de lo que la clasificación puede mostrar (%2 a %3)</translation>
    </message>
    <message>
        <source>The adjustment is not one a division can hold</source>
        <translation>Una liga no puede guardar este ajuste</translation>
    </message>
    <message>
        <source>All games have been played</source>
        <translation>Se han jugado todos los partidos</translation>
    </message>
    <message>
        <source>Remaining Game</source>
        <translation>Queda un partido</translation>
    </message>
    <message>
        <source>Remaining %1 Games</source>
        <translation>Quedan %1 partidos</translation>
    </message>
    <message>
        <source>Match %1 is not a match still to be played.</source>
        <translation>El partido %1 no es un partido pendiente.</translation>
    </message>
    <message>
        <source>Predicted result for this match: %1</source>
        <translation>Resultado pronosticado para este partido: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>No se puede escribir en %1
%2</translation>
    </message>
</context>
<context>
    <name>SortPreset</name>
    <message>
        <source>%1.
&quot;Decided order&quot;: %2</source>
        <translation>%1.
«Orden decidido»: %2</translation>
    </message>
    <message>
        <source>Premier League, 1992-93 to 2018-19</source>
        <translation>Premier League, de 1992-93 a 2018-19</translation>
    </message>
    <message>
        <source>a play-off</source>
        <translation>un partido de desempate</translation>
    </message>
    <message>
        <source>Premier League, from 2019-20</source>
        <translation>Premier League, desde 2019-20</translation>
    </message>
    <message>
        <source>Bundesliga and 2. Bundesliga, DFL match regulations from 2018-19</source>
        <translation>Bundesliga y 2. Bundesliga, reglamento de la DFL desde 2018-19</translation>
    </message>
    <message>
        <source>La Liga, RFEF general regulations, from 2006-07</source>
        <translation>LaLiga, Reglamento General de la RFEF, desde 2006-07</translation>
    </message>
    <message>
        <source>the fair-play table</source>
        <translation>la clasificación del juego limpio</translation>
    </message>
    <message>
        <source>Serie A, from 2005-06</source>
        <translation>Serie A, desde 2005-06</translation>
    </message>
    <message>
        <source>lots, or a play-off for the title</source>
        <translation>un sorteo, o un partido de desempate por el título</translation>
    </message>
    <message>
        <source>Ligue 1, 2023-24 and 2024-25</source>
        <translation>Ligue 1, 2023-24 y 2024-25</translation>
    </message>
    <message>
        <source>UEFA club competitions&apos; group stages, 2021-22 to 2023-24</source>
        <translation>Fases de grupos de las competiciones de clubes de la UEFA, de 2021-22 a 2023-24</translation>
    </message>
    <message>
        <source>disciplinary points, then the club coefficient</source>
        <translation>los puntos disciplinarios y después el coeficiente de club</translation>
    </message>
</context>
<context>
    <name>SortRule</name>
    <message>
        <source>Points total</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Goal difference</source>
        <translation>Diferencia de goles</translation>
    </message>
    <message>
        <source>Goals scored</source>
        <translation>Goles a favor</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Head-to-head points</source>
        <translation>Enfrentamiento directo: puntos</translation>
    </message>
    <message>
        <source>Head-to-head goal difference</source>
        <translation>Enfrentamiento directo: diferencia de goles</translation>
    </message>
    <message>
        <source>Head-to-head goals scored</source>
        <translation>Enfrentamiento directo: goles a favor</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidos ganados</translation>
    </message>
    <message>
        <source>Away goals scored</source>
        <translation>Goles marcados fuera</translation>
    </message>
    <message>
        <source>Away wins</source>
        <translation>Victorias fuera</translation>
    </message>
    <message>
        <source>Head-to-head away goals</source>
        <translation>Enfrentamiento directo: goles fuera</translation>
    </message>
    <message>
        <source>Decided order</source>
        <translation>Orden decidido</translation>
    </message>
</context>
<context>
    <name>SortRulePhrase</name>
    <message>
        <source>points total</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>goal difference</source>
        <translation>diferencia de goles</translation>
    </message>
    <message>
        <source>goals scored</source>
        <translation>goles a favor</translation>
    </message>
    <message>
        <source>team name</source>
        <translation>nombre del equipo</translation>
    </message>
    <message>
        <source>head-to-head points</source>
        <translation>puntos en el enfrentamiento directo</translation>
    </message>
    <message>
        <source>head-to-head goal difference</source>
        <translation>diferencia de goles en el enfrentamiento directo</translation>
    </message>
    <message>
        <source>head-to-head goals scored</source>
        <translation>goles a favor en el enfrentamiento directo</translation>
    </message>
    <message>
        <source>games won</source>
        <translation>partidos ganados</translation>
    </message>
    <message>
        <source>away goals scored</source>
        <translation>goles marcados fuera</translation>
    </message>
    <message>
        <source>away wins</source>
        <translation>victorias fuera</translation>
    </message>
    <message>
        <source>head-to-head away goals</source>
        <translation>goles fuera en el enfrentamiento directo</translation>
    </message>
    <message>
        <source>decided order</source>
        <translation>orden decidido</translation>
    </message>
</context>
<context>
    <name>SortRules</name>
    <message>
        <source>There can be at most %1 sort rules</source>
        <translation>Puede haber como máximo %1 reglas de desempate</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a sort rule</source>
        <translation>«%1» no es una regla de desempate</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; is listed twice</source>
        <translation>La regla «%1» aparece dos veces</translation>
    </message>
    <message>
        <source>The decided order names a team that is not in the division, or a team twice</source>
        <translation>El orden decidido nombra un equipo que no está en la liga, o un equipo dos veces</translation>
    </message>
    <message>
        <source>You must have at least one active sort rule</source>
        <translation>Debe haber al menos una regla de desempate activa</translation>
    </message>
</context>
<context>
    <name>StateMark</name>
    <message>
        <source>A</source>
        <translation>Adj</translation>
    </message>
    <message>
        <source>V</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Apl</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>awarded</source>
        <translation>adjudicado</translation>
    </message>
    <message>
        <source>void</source>
        <translation>anulado</translation>
    </message>
    <message>
        <source>abandoned, to be replayed</source>
        <translation>suspendido, se volverá a jugar</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>aplazado</translation>
    </message>
    <message>
        <source>expunged with a withdrawn team&apos;s record</source>
        <translation>anulado con los resultados de un equipo retirado</translation>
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
        <translation>Un resultado lleva de 0 a %1 goles por equipo</translation>
    </message>
    <message>
        <source>The reason is longer than %1 characters</source>
        <translation>El motivo tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>The reason holds a control character (a tab, a line break, an escape)</source>
        <translation>El motivo contiene un carácter de control (tabulador, salto de línea, escape)</translation>
    </message>
    <message>
        <source>There is no match %1 (the division has %2)</source>
        <translation>No hay partido %1 (la liga tiene %2)</translation>
    </message>
    <message>
        <source>%1 follows the withdrawal of %2: undo the withdrawal to change it</source>
        <translation>%1 depende de la retirada de %2: anula la retirada para cambiarlo</translation>
    </message>
    <message>
        <source>A match awarded to %1 takes a score it wins, not %2</source>
        <translation>Un partido adjudicado a %1 lleva un resultado que %1 gana, no %2</translation>
    </message>
    <message>
        <source>%1 cannot be postponed: it is not a match still to be played</source>
        <translation>%1 no se puede aplazar: no es un partido pendiente</translation>
    </message>
    <message>
        <source>There is no team %1 (the division has %2)</source>
        <translation>No hay equipo %1 (la liga tiene %2)</translation>
    </message>
    <message>
        <source>%1 has withdrawn already</source>
        <translation>%1 ya se ha retirado</translation>
    </message>
    <message>
        <source>The withdrawal&apos;s date is not a valid date</source>
        <translation>La fecha de la retirada no es una fecha válida</translation>
    </message>
    <message>
        <source>The withdrawal of %1 cannot be undone while %2, which withdrew after it, is withdrawn: undo the withdrawal of %2 first</source>
        <translation>La retirada de %1 no se puede anular mientras %2, que se retiró después, siga retirado: anula primero la retirada de %2</translation>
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
        <translation>Equipo</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>G</translation>
    </message>
    <message>
        <source>D</source>
        <translation>E</translation>
    </message>
    <message>
        <source>L</source>
        <translation>P</translation>
    </message>
    <message>
        <source>F</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>A</source>
        <translation>GC</translation>
    </message>
    <message>
        <source>GD</source>
        <translation>DG</translation>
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
        <translation>%1: %2 a %3</translation>
    </message>
    <message>
        <source>%1 (mini-league of %2)</source>
        <translation>%1 (minilliga de %2)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Level with %1 on every rule: both share place %2, in team-number order</source>
        <translation>Empatado con %1 en todas las reglas: ambos comparten el puesto %2, por orden de número de equipo</translation>
    </message>
    <message>
        <source>Above %1 on %2</source>
        <translation>Por delante de %1 por %2</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) level on every rule: both share place %5, in team-number order</source>
        <translation>%1 (%2) y %3 (%4) empatados en todas las reglas: ambos comparten el puesto %5, por orden de número de equipo</translation>
    </message>
    <message>
        <source>%1 (%2) above %3 (%4) on %5</source>
        <translation>%1 (%2) por delante de %3 (%4) por %5</translation>
    </message>
</context>
</TS>
