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
