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
        <translation>Elegir fe&amp;cha...</translation>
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
        <translation>Salir</translation>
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
        <translation>Reha&amp;cer hasta aquí</translation>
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
        <translation>&amp;Salir</translation>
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
        <translation>Los partidos adjudicados &amp;cuentan en el enfrentamiento directo</translation>
    </message>
    <message>
        <source>Whether a match awarded to one side counts in the tables of the teams&apos; meetings</source>
        <translation>Si un partido adjudicado a un equipo cuenta en las clasificaciones de los enfrentamientos directos</translation>
    </message>
    <message>
        <source>%1.
&quot;Decided order&quot;: %2</source>
        <translation>%1.
«Orden decidido»: %2</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Current Form, %1</source>
        <translation>Forma actual, %1</translation>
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
</context>
</TS>
