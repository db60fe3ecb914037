<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TAdjustmentsTab</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Enter the points to take off (below 0) or to award (above 0)</source>
        <translation>Introduzca los puntos que se restan (menos de 0) o se conceden (más de 0)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <source>T&amp;eam:</source>
        <translation>E&amp;quipo:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Rea&amp;son:</source>
        <translation>&amp;Motivo:</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Puntos:</translation>
    </message>
    <message>
        <source>Pic&amp;k Date...</source>
        <translation>Elegir &amp;fecha...</translation>
    </message>
    <message>
        <source>Choose the day the adjustment takes effect</source>
        <translation>Elegir el día en que el ajuste surte efecto</translation>
    </message>
    <message>
        <source>&amp;No Date</source>
        <translation>Si&amp;n fecha</translation>
    </message>
    <message>
        <source>The adjustment counts whatever the cut-off date</source>
        <translation>El ajuste cuenta sea cual sea la fecha de corte</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>Add an adjustment as described</source>
        <translation>Añadir un ajuste como se describe</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Cam&amp;biar</translation>
    </message>
    <message>
        <source>Change selected adjustment as described</source>
        <translation>Cambiar el ajuste elegido como se describe</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Elim&amp;inar</translation>
    </message>
    <message>
        <source>Remove selected adjustment</source>
        <translation>Eliminar el ajuste elegido</translation>
    </message>
    <message>
        <source>Remove adjustment for %1: %2</source>
        <translation>¿Eliminar el ajuste de %1: %2?</translation>
    </message>
</context>
<context>
    <name>TDivisionContext</name>
    <message>
        <source>League Table</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Estadísticas del equipo</translation>
    </message>
    <message>
        <source>Division Statistics</source>
        <translation>Estadísticas de la liga</translation>
    </message>
    <message>
        <source>Enter Results</source>
        <translation>Introducir resultados</translation>
    </message>
    <message>
        <source>Predict Results</source>
        <translation>Pronosticar resultados</translation>
    </message>
    <message>
        <source>Table Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>TDivisionStatsPage</name>
    <message>
        <source>Highest Home Scores:</source>
        <translation>Mayores goleadas como local:</translation>
    </message>
    <message>
        <source>Highest Away Scores:</source>
        <translation>Mayores goleadas como visitante:</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Goles</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Visitante:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Ave/Game:</source>
        <translation>Media/partido:</translation>
    </message>
    <message>
        <source>Most in a match:</source>
        <translation>Más en un partido:</translation>
    </message>
    <message>
        <source>Clean Sheets:</source>
        <translation>Porterías a cero:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Partidos:</translation>
    </message>
    <message>
        <source>Home Wins:</source>
        <translation>Victorias locales:</translation>
    </message>
    <message>
        <source>Away Wins:</source>
        <translation>Victorias visitantes:</translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation>Empates:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Con goles:</translation>
    </message>
    <message>
        <source>No Score:</source>
        <translation>Sin goles:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TEnterResultsPage</name>
    <message>
        <source>To enter a set of results follow this procedure:</source>
        <translation>Para introducir varios resultados siga estos pasos:</translation>
    </message>
    <message>
        <source>1. Select the date of the matches by clicking the Calendar.</source>
        <translation>1. Elija la fecha de los partidos pulsando el calendario.</translation>
    </message>
    <message>
        <source>2. Select the home team in the first dropdown box.</source>
        <translation>2. Elija el equipo local en la primera lista.</translation>
    </message>
    <message>
        <source>3. Select the away team and enter the score</source>
        <translation>3. Elija el equipo visitante e introduzca el resultado</translation>
    </message>
    <message>
        <source>4. Click Update or press Enter.</source>
        <translation>4. Pulse Registrar o la tecla Intro.</translation>
    </message>
    <message>
        <source>5. Repeat steps 2 to 4 for all matches played on the same day.</source>
        <translation>5. Repita los pasos 2 a 4 para todos los partidos del mismo día.</translation>
    </message>
    <message>
        <source>Date matches were played:</source>
        <translation>Fecha de los partidos:</translation>
    </message>
    <message>
        <source>Set date of results to be entered</source>
        <translation>Fijar la fecha de los resultados a introducir</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Partido:</translation>
    </message>
    <message>
        <source>vs</source>
        <translation>contra</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Import results...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Add the results of a season file</source>
        <translation>Añadir los resultados de un archivo de temporada</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Volver a la ventana principal</translation>
    </message>
    <message>
        <source>Record All</source>
        <translation>Registrar todo</translation>
    </message>
    <message>
        <source>Record the scores typed for the matchday</source>
        <translation>Registrar los resultados escritos de la jornada</translation>
    </message>
    <message>
        <source>Next Matchday</source>
        <translation>Próxima jornada</translation>
    </message>
    <message>
        <source>Go to the first date of the calendar with matches still to play</source>
        <translation>Ir a la primera fecha del calendario con partidos por jugar</translation>
    </message>
    <message>
        <source>All matches have been played !</source>
        <translation>¡Se han jugado todos los partidos!</translation>
    </message>
    <message>
        <source>Give both scores of a match, or neither when it was not played</source>
        <translation>Indique los goles de los dos equipos, o ninguno si el partido no se jugó</translation>
    </message>
    <message>
        <source>1 result recorded</source>
        <translation>1 resultado registrado</translation>
    </message>
    <message>
        <source>%1 results recorded</source>
        <translation>%1 resultados registrados</translation>
    </message>
    <message>
        <source>Result update in progress. Complete it or cancel</source>
        <translation>Hay un resultado a medio introducir. Complételo o cancélelo</translation>
    </message>
    <message>
        <source>You have not selected both teams</source>
        <translation>No ha elegido los dos equipos</translation>
    </message>
    <message>
        <source>Input is invalid, please correct</source>
        <translation>La entrada no es válida, corríjala</translation>
    </message>
    <message>
        <source>%1 Result recorded</source>
        <translation>%1: resultado registrado</translation>
    </message>
    <message>
        <source>Result input canceled</source>
        <translation>Introducción del resultado cancelada</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importar resultados</translation>
    </message>
    <message>
        <source>Results imported: %1 new, %2 replaced</source>
        <translation>Resultados importados: %1 nuevos, %2 sustituidos</translation>
    </message>
</context>
<context>
    <name>TFixturesPage</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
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
        <source>Score</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Regenerate...</source>
        <translation>Regenerar...</translation>
    </message>
    <message>
        <source>Re-date...</source>
        <translation>Cambiar fechas...</translation>
    </message>
    <message>
        <source>Give a stretch of rounds new dates</source>
        <translation>Dar nuevas fechas a una serie de jornadas</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Mover...</translation>
    </message>
    <message>
        <source>Move the chosen match to another date</source>
        <translation>Mover el partido elegido a otra fecha</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Volver a la ventana principal</translation>
    </message>
    <message>
        <source>Make...</source>
        <translation>Crear...</translation>
    </message>
    <message>
        <source>Draw the calendar again, keeping played rounds</source>
        <translation>Sortear de nuevo el calendario, conservando las jornadas jugadas</translation>
    </message>
    <message>
        <source>Make the season calendar</source>
        <translation>Crear el calendario de la temporada</translation>
    </message>
    <message>
        <source>This division has no calendar yet</source>
        <translation>Esta liga aún no tiene calendario</translation>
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
        <source>W-L</source>
        <translation>V-D</translation>
    </message>
    <message>
        <source>L-W</source>
        <translation>D-V</translation>
    </message>
    <message>
        <source>%1 rounds, %2 to %3</source>
        <translation>%1 jornadas, del %2 al %3</translation>
    </message>
    <message>
        <source>The date of the round is not a date.</source>
        <translation>La fecha de la jornada no es una fecha válida.</translation>
    </message>
    <message>
        <source>Give the new date, and the kick-off time as HH:MM or nothing</source>
        <translation>Indique la nueva fecha, y la hora de inicio como HH:MM o nada</translation>
    </message>
</context>
<context>
    <name>THistoryTab</name>
    <message>
        <source>The changes since the division was opened can be undone and redone up to the one chosen; earlier changes (in grey) are shown only. Undone changes stay listed.</source>
        <translation>Los cambios desde que se abrió la liga pueden deshacerse y rehacerse hasta el elegido; los cambios anteriores (en gris) solo se muestran. Los cambios deshechos siguen en la lista.</translation>
    </message>
    <message>
        <source>&amp;Undo to Here</source>
        <translation>&amp;Deshacer hasta aquí</translation>
    </message>
    <message>
        <source>Undo the chosen change and every later one</source>
        <translation>Deshacer el cambio elegido y todos los posteriores</translation>
    </message>
    <message>
        <source>Re&amp;do to Here</source>
        <translation>Rehacer hasta a&amp;quí</translation>
    </message>
    <message>
        <source>Redo the undone changes up to the chosen one</source>
        <translation>Rehacer los cambios deshechos hasta el elegido</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print the change history</source>
        <translation>Imprimir el historial de cambios</translation>
    </message>
</context>
<context>
    <name>TLeagueTablePage</name>
    <message>
        <source>Home won</source>
        <translation>Local: ganados</translation>
    </message>
    <message>
        <source>Home drawn</source>
        <translation>Local: empatados</translation>
    </message>
    <message>
        <source>Home lost</source>
        <translation>Local: perdidos</translation>
    </message>
    <message>
        <source>Home for</source>
        <translation>Local: goles a favor</translation>
    </message>
    <message>
        <source>Home against</source>
        <translation>Local: goles en contra</translation>
    </message>
    <message>
        <source>Away won</source>
        <translation>Visitante: ganados</translation>
    </message>
    <message>
        <source>Away drawn</source>
        <translation>Visitante: empatados</translation>
    </message>
    <message>
        <source>Away lost</source>
        <translation>Visitante: perdidos</translation>
    </message>
    <message>
        <source>Away for</source>
        <translation>Visitante: goles a favor</translation>
    </message>
    <message>
        <source>Away against</source>
        <translation>Visitante: goles en contra</translation>
    </message>
    <message>
        <source>Double click to display team statistics</source>
        <translation>Doble clic para ver las estadísticas del equipo</translation>
    </message>
    <message>
        <source>Table Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Played Games</source>
        <translation>Partidos jugados</translation>
    </message>
    <message>
        <source>Played+Predicted</source>
        <translation>Jugados+Pronósticos</translation>
    </message>
    <message>
        <source>Game Selection</source>
        <translation>Partidos</translation>
    </message>
    <message>
        <source>Home and Away</source>
        <translation>Local y visitante</translation>
    </message>
    <message>
        <source>Home Only</source>
        <translation>Solo local</translation>
    </message>
    <message>
        <source>Away Only</source>
        <translation>Solo visitante</translation>
    </message>
    <message>
        <source>Include up to:</source>
        <translation>Incluir hasta:</translation>
    </message>
    <message>
        <source>Set end date of included matches</source>
        <translation>Fijar la fecha final de los partidos incluidos</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export table data to an ASCII file</source>
        <translation>Exportar los datos de la clasificación a un archivo de texto</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Partidos</translation>
    </message>
    <message>
        <source>Display matches played grid</source>
        <translation>Mostrar la tabla de los partidos jugados</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print league table</source>
        <translation>Imprimir la clasificación</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Volver a la ventana principal</translation>
    </message>
    <message>
        <source>Decided by the results whatever the remaining games bring: C champions, P promoted, Q at least a play-off place, R relegated</source>
        <translation>Decidido por los resultados, pase lo que pase en los partidos restantes: C campeón, P ascendido, Q al menos un puesto de promoción, R descendido</translation>
    </message>
</context>
<context>
    <name>TMaintenancePage</name>
    <message>
        <source>*** None ***</source>
        <translation>*** Ninguno ***</translation>
    </message>
    <message>
        <source>  N/A</source>
        <translation>  N/D</translation>
    </message>
    <message>
        <source>Sort &amp;Order</source>
        <translation>&amp;Orden</translation>
    </message>
    <message>
        <source>&amp;Adjustments</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Volver a la ventana principal</translation>
    </message>
    <message>
        <source>Table Name:</source>
        <translation>Nombre de la liga:</translation>
    </message>
    <message>
        <source>Select own team:</source>
        <translation>Elegir tu equipo:</translation>
    </message>
    <message>
        <source>Automatic Promotion:</source>
        <translation>Ascenso directo:</translation>
    </message>
    <message>
        <source>In Playoffs:</source>
        <translation>Puestos de promoción:</translation>
    </message>
    <message>
        <source>Relegated:</source>
        <translation>Descendidos:</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Liga</translation>
    </message>
    <message>
        <source>Change &amp;Date</source>
        <translation>Cambiar &amp;fecha</translation>
    </message>
    <message>
        <source>Change date of selected result</source>
        <translation>Cambiar la fecha del resultado elegido</translation>
    </message>
    <message>
        <source>Change &amp;Score</source>
        <translation>Cambiar resul&amp;tado</translation>
    </message>
    <message>
        <source>Change score of selected result</source>
        <translation>Cambiar el marcador del resultado elegido</translation>
    </message>
    <message>
        <source>&amp;Cancel Result</source>
        <translation>Anular resulta&amp;do</translation>
    </message>
    <message>
        <source>Cancel selected result</source>
        <translation>Anular el resultado elegido</translation>
    </message>
    <message>
        <source>Award the selected match to one side</source>
        <translation>Adjudicar el partido elegido a un equipo</translation>
    </message>
    <message>
        <source>Declare the selected match void: it counts nowhere</source>
        <translation>Declarar nulo el partido elegido: no cuenta en ningún sitio</translation>
    </message>
    <message>
        <source>Abandon the selected match: it is to be replayed</source>
        <translation>Suspender el partido elegido: se volverá a jugar</translation>
    </message>
    <message>
        <source>Postpone the selected match, keeping its date</source>
        <translation>Aplazar el partido elegido, conservando su fecha</translation>
    </message>
    <message>
        <source>Take the selected match&apos;s state away</source>
        <translation>Quitar el estado del partido elegido</translation>
    </message>
    <message>
        <source>List all &amp;fixtures</source>
        <translation>&amp;Mostrar todos los partidos</translation>
    </message>
    <message>
        <source>List every match, not only the results and the matches with a state</source>
        <translation>Mostrar todos los partidos, no solo los resultados y los partidos con un estado</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Act&amp;ualizar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Follow this procedure to change a team name:</source>
        <translation>Para cambiar el nombre de un equipo:</translation>
    </message>
    <message>
        <source>1. Select the team you want to change</source>
        <translation>1. Elija el equipo que quiere cambiar</translation>
    </message>
    <message>
        <source>2. Click the Edit button</source>
        <translation>2. Pulse el botón Editar</translation>
    </message>
    <message>
        <source>3. Make the changes and click the Update button.</source>
        <translation>3. Haga los cambios y pulse el botón Actualizar.</translation>
    </message>
    <message>
        <source>&amp;Withdraw...</source>
        <translation>Re&amp;tirar...</translation>
    </message>
    <message>
        <source>The selected team withdraws from the league</source>
        <translation>El equipo elegido se retira de la liga</translation>
    </message>
    <message>
        <source>U&amp;ndo Withdrawal</source>
        <translation>Deshacer ret&amp;irada</translation>
    </message>
    <message>
        <source>Take the selected team&apos;s withdrawal back</source>
        <translation>Deshacer la retirada del equipo elegido</translation>
    </message>
    <message>
        <source>Tea&amp;ms</source>
        <translation>&amp;Equipos</translation>
    </message>
    <message>
        <source>Cancel result for %1</source>
        <translation>¿Anular el resultado de %1?</translation>
    </message>
    <message>
        <source>The date of the withdrawal is not a date.</source>
        <translation>La fecha de la retirada no es una fecha.</translation>
    </message>
    <message>
        <source>Undo the withdrawal of %1?</source>
        <translation>¿Deshacer la retirada de %1?</translation>
    </message>
</context>
<context>
    <name>TMatchdayList</name>
    <message>
        <source>, home goals</source>
        <translation>, goles del local</translation>
    </message>
    <message>
        <source>, away goals</source>
        <translation>, goles del visitante</translation>
    </message>
</context>
<context>
    <name>TPredictResultsPage</name>
    <message>
        <source>TIP: To quickly set the date of all the matches played on the same day:</source>
        <translation>CONSEJO: Para fijar rápidamente la fecha de todos los partidos del mismo día:</translation>
    </message>
    <message>
        <source>1. Select the first match and set it&apos;s date by clicking Set Date</source>
        <translation>1. Elija el primer partido y fije su fecha pulsando Fijar fecha</translation>
    </message>
    <message>
        <source>2. Double Click all the other matches for the same date.</source>
        <translation>2. Haga doble clic en los demás partidos de la misma fecha.</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Fijar fecha</translation>
    </message>
    <message>
        <source>Set Score</source>
        <translation>Fijar resultado</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Equipo local</translation>
    </message>
    <message>
        <source>Away Team</source>
        <translation>Equipo visitante</translation>
    </message>
    <message>
        <source>Match Date</source>
        <translation>Fecha del partido</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Fechas del calendario</translation>
    </message>
    <message>
        <source>Give every game still to play its date in the calendar</source>
        <translation>Dar a cada partido por jugar su fecha del calendario</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Volver a la ventana principal</translation>
    </message>
</context>
<context>
    <name>TSortOrderTab</name>
    <message>
        <source>Available Rules:</source>
        <translation>Reglas disponibles:</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Make the selected rule active, applied after the others</source>
        <translation>Activar la regla elegida, aplicada después de las otras</translation>
    </message>
    <message>
        <source>Make available</source>
        <translation>Dejar disponible</translation>
    </message>
    <message>
        <source>Take the selected rule out of the active rules</source>
        <translation>Sacar la regla elegida de las reglas activas</translation>
    </message>
    <message>
        <source>Active Rules:</source>
        <translation>Reglas activas:</translation>
    </message>
    <message>
        <source>Undo any changes</source>
        <translation>Deshacer los cambios</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move the selected active rule up: it applies sooner</source>
        <translation>Subir la regla activa elegida: se aplica antes</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move the selected active rule down: it applies later</source>
        <translation>Bajar la regla activa elegida: se aplica después</translation>
    </message>
    <message>
        <source>The active sort rules determine the order of teams within the league table</source>
        <translation>Las reglas de orden activas deciden el orden de los equipos en la clasificación</translation>
    </message>
    <message>
        <source>The position of an active rule, from top to bottom, determines the order that the rules are applied</source>
        <translation>La posición de una regla activa, de arriba abajo, decide el orden en que se aplican las reglas</translation>
    </message>
    <message>
        <source>There must be at least one active sort rule.</source>
        <translation>Debe haber al menos una regla de orden activa.</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Plantilla:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>&amp;Decided Order...</source>
        <translation>Orden &amp;decidido...</translation>
    </message>
    <message>
        <source>The order of teams level on every rule above &quot;Decided order&quot;</source>
        <translation>El orden de los equipos empatados en todas las reglas por encima de «Orden decidido»</translation>
    </message>
    <message>
        <source>Awarded matches &amp;count in the head-to-head rules</source>
        <translation>Los partidos adjudicados cuen&amp;tan en el enfrentamiento directo</translation>
    </message>
    <message>
        <source>Whether a match awarded to one side counts in the tables of the teams&apos; meetings</source>
        <translation>Si un partido adjudicado a un equipo cuenta en las clasificaciones de los enfrentamientos directos</translation>
    </message>
</context>
<context>
    <name>TTeamStatsPage</name>
    <message>
        <source>Select Team:</source>
        <translation>Elegir equipo:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Visitante:</translation>
    </message>
    <message>
        <source>Highest Score (For)</source>
        <translation>Más goles (a favor)</translation>
    </message>
    <message>
        <source>Highest Score (Against)</source>
        <translation>Más goles (en contra)</translation>
    </message>
    <message>
        <source>Current Form</source>
        <translation>Forma actual</translation>
    </message>
    <message>
        <source>Points Progress</source>
        <translation>Evolución de los puntos</translation>
    </message>
    <message>
        <source>Double Click for expanded view</source>
        <translation>Doble clic para ampliar</translation>
    </message>
    <message>
        <source>Played:</source>
        <translation>Jugados:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Goals:</source>
        <translation>Goles:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Victorias:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Empates:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Derrotas:</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Partidos jugados</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Current Form, %1</source>
        <translation>Forma actual, %1</translation>
    </message>
</context>
<context>
    <name>TfrmProcess</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Tablewick - %1</source>
        <translation>Tablewick - %1</translation>
    </message>
    <message>
        <source>Table is in old format. It will be updated when saved</source>
        <translation>La clasificación tiene un formato antiguo. Se actualizará al guardarla</translation>
    </message>
    <message>
        <source>Result update in progress. Complete it or cancel</source>
        <translation>Hay un resultado a medio introducir. Complételo o cancélelo</translation>
    </message>
    <message>
        <source>Table data updated ! Do you want to save the changes?</source>
        <translation>¡Los datos de la clasificación han cambiado! ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>League Division|*.div</source>
        <translation>Liga|*.div</translation>
    </message>
</context>
<context>
    <name>pageparts</name>
    <message>
        <source>%1 v %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>statepages</name>
    <message>
        <source>A&amp;ward...</source>
        <translation>Ad&amp;judicar...</translation>
    </message>
    <message>
        <source>&amp;Void...</source>
        <translation>A&amp;nular...</translation>
    </message>
    <message>
        <source>A&amp;bandon...</source>
        <translation>S&amp;uspender...</translation>
    </message>
    <message>
        <source>&amp;Postpone...</source>
        <translation>A&amp;plazar...</translation>
    </message>
    <message>
        <source>C&amp;lear State</source>
        <translation>&amp;Quitar estado</translation>
    </message>
    <message>
        <source>Void Match</source>
        <translation>Anular partido</translation>
    </message>
    <message>
        <source>Abandon Match</source>
        <translation>Suspender partido</translation>
    </message>
    <message>
        <source>Postpone Match</source>
        <translation>Aplazar partido</translation>
    </message>
</context>
</TS>
