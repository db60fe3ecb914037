<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Football Tablewick for Linux</source>
        <translation>Football Tablewick para Linux</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>The Tablewick developers</source>
        <translation>los desarrolladores de Tablewick</translation>
    </message>
    <message>
        <source>See the README file for help</source>
        <translation>La ayuda está en el archivo README</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Old Version files were ignored</source>
        <translation>Se pasaron por alto archivos de versiones antiguas</translation>
    </message>
    <message>
        <source>Football Tablewick</source>
        <translation>Football Tablewick</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open selected table</source>
        <translation>Abrir la clasificación elegida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>Create a new league table</source>
        <translation>Crear una nueva clasificación</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Make a league table of a season file</source>
        <translation>Hacer una clasificación de un archivo de temporada</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Display program version information</source>
        <translation>Mostrar la versión del programa</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Cambiar las opciones del programa</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit Tablewick</source>
        <translation>Salir de Tablewick</translation>
    </message>
    <message>
        <source>You have not selected a table to open</source>
        <translation>No ha elegido ninguna clasificación para abrir</translation>
    </message>
    <message>
        <source>Import a Season</source>
        <translation>Importar una temporada</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>Create new League Division Table</source>
        <translation>Crear una nueva clasificación</translation>
    </message>
    <message>
        <source>Procedure:</source>
        <translation>Procedimiento:</translation>
    </message>
    <message>
        <source>To start the league table creation process, click the Next button.</source>
        <translation>Para empezar a crear la clasificación, pulsa el botón Siguiente.</translation>
    </message>
    <message>
        <source>To cancel the entire process, click the Cancel button.</source>
        <translation>Para cancelar todo el proceso, pulsa el botón Cancelar.</translation>
    </message>
    <message>
        <source>Step 1:</source>
        <translation>Paso 1:</translation>
    </message>
    <message>
        <source>Enter the table name.</source>
        <translation>Escribe el nombre de la clasificación.</translation>
    </message>
    <message>
        <source>Enter the number of teams (8 to 24).</source>
        <translation>Escribe el número de equipos (de 8 a 24).</translation>
    </message>
    <message>
        <source>Indicate how many points are awarded for a win.</source>
        <translation>Indica cuántos puntos se dan por victoria.</translation>
    </message>
    <message>
        <source>Specify how many times teams play each other</source>
        <translation>Indica cuántas veces se enfrentan los equipos</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>No. of Teams:</source>
        <translation>N.º de equipos:</translation>
    </message>
    <message>
        <source>Points for a Win:</source>
        <translation>Puntos por victoria:</translation>
    </message>
    <message>
        <source>Teams play each other:</source>
        <translation>Los equipos se enfrentan:</translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>Step 2: Enter the team Names</source>
        <translation>Paso 2: Escribe los nombres de los equipos</translation>
    </message>
    <message>
        <source>To add a team, type the name in the top box and click the Add button.</source>
        <translation>Para añadir un equipo, escribe su nombre en la casilla de arriba y pulsa el botón Añadir.</translation>
    </message>
    <message>
        <source>To change a name, select it in the list box and click the Edit button</source>
        <translation>Para cambiar un nombre, selecciónalo en la lista y pulsa el botón Editar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Step 3:</source>
        <translation>Paso 3:</translation>
    </message>
    <message>
        <source>Pick your team</source>
        <translation>Elige tu equipo</translation>
    </message>
    <message>
        <source>Indicate how many teams go up or down.</source>
        <translation>Indica cuántos equipos suben o bajan.</translation>
    </message>
    <message>
        <source>Promotion/Relegation</source>
        <translation>Ascenso/Descenso</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Ascensos:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Descensos:</translation>
    </message>
    <message>
        <source>Season calendar</source>
        <translation>Calendario de la temporada</translation>
    </message>
    <message>
        <source>Make the ca&amp;lendar</source>
        <translation>Crear el ca&amp;lendario</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>The first matchday, the dates left out, the second half and the teams sharing a ground</source>
        <translation>La primera jornada, las fechas excluidas, la segunda vuelta y los equipos que comparten estadio</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel Creation Process</source>
        <translation>Cancelar la creación</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; A&amp;trás</translation>
    </message>
    <message>
        <source>Go back to the previous step</source>
        <translation>Volver al paso anterior</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>Go on to the next step</source>
        <translation>Ir al paso siguiente</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Save your table details.</source>
        <translation>Guardar los datos de la clasificación.</translation>
    </message>
    <message>
        <source>The division was saved as &quot;%1&quot;.

The table list shows only the divisions in &quot;%2&quot;, so it will not list this one.</source>
        <translation>La liga se ha guardado como «%1».

La lista de clasificaciones solo muestra las ligas de «%2», así que no mostrará esta.</translation>
    </message>
    <message>
        <source>You must enter a name for this table</source>
        <translation>Debes escribir un nombre para esta clasificación</translation>
    </message>
    <message>
        <source>You have not yet added all the team names</source>
        <translation>Aún no has añadido todos los nombres de los equipos</translation>
    </message>
    <message>
        <source>Duplicate team names entered, please correct</source>
        <translation>Hay nombres de equipo repetidos; corrígelos</translation>
    </message>
    <message>
        <source>** None **</source>
        <translation>** Ninguno **</translation>
    </message>
    <message>
        <source>All teams entered</source>
        <translation>Todos los equipos introducidos</translation>
    </message>
    <message>
        <source>One more team required</source>
        <translation>Falta un equipo</translation>
    </message>
    <message>
        <source>%1 more teams required</source>
        <translation>Faltan %1 equipos</translation>
    </message>
    <message>
        <source>League Division|*.div</source>
        <translation>Liga|*.div</translation>
    </message>
</context>
<context>
    <name>TfrmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Element Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>&amp;Promoted Teams</source>
        <translation>A&amp;scendidos</translation>
    </message>
    <message>
        <source>&amp;Teams in Playoffs</source>
        <translation>Equipos en &amp;promoción</translation>
    </message>
    <message>
        <source>&amp;Relegated Teams</source>
        <translation>&amp;Descendidos</translation>
    </message>
    <message>
        <source>&amp;Your Own Team</source>
        <translation>&amp;Tu equipo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Show Possible-Points in Table</source>
        <translation>&amp;Mostrar los puntos posibles en la clasificación</translation>
    </message>
    <message>
        <source>Short &amp;Form Table Display</source>
        <translation>Clasificación en &amp;forma corta</translation>
    </message>
    <message>
        <source>Mark &amp;decided places</source>
        <translation>Marcar los puestos d&amp;ecididos</translation>
    </message>
    <message>
        <source>Mark the teams whose place the results have already decided</source>
        <translation>Marcar los equipos cuyo puesto ya han decidido los resultados</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>El del sistema</translation>
    </message>
    <message>
        <source>The language of the windows and printouts from the next start on</source>
        <translation>El idioma de las ventanas y las impresiones a partir del próximo inicio</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Your Own Team colour cannot be the same as one of the other three</source>
        <translation>El color de tu equipo no puede ser igual a uno de los otros tres</translation>
    </message>
    <message>
        <source>Tablewick speaks the language chosen from its next start on.</source>
        <translation>Tablewick usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
</context>
</TS>
