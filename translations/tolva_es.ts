<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnnotationList</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Match System</source>
        <translation>Igual que el sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>BesidePages</name>
    <message>
        <source>Removed from a bookmark</source>
        <translation>Eliminado de un marcador</translation>
    </message>
    <message>
        <source>Removed from the bookmark “%1”</source>
        <translation>Eliminado del marcador «%1»</translation>
    </message>
    <message>
        <source>Removed an annotation</source>
        <translation>Eliminada una anotación</translation>
    </message>
    <message>
        <source>Removed from an annotation</source>
        <translation>Eliminado de una anotación</translation>
    </message>
    <message>
        <source>Removed from a form field</source>
        <translation>Eliminado de un campo de formulario</translation>
    </message>
    <message>
        <source>Removed from the document details</source>
        <translation>Eliminado de los datos del documento</translation>
    </message>
    <message>
        <source>Removed from the XMP metadata</source>
        <translation>Eliminado de los metadatos XMP</translation>
    </message>
    <message>
        <source>Removed from the alternate text of the structure tree</source>
        <translation>Eliminado del texto alternativo del árbol de estructura</translation>
    </message>
    <message>
        <source>Removed from the name of a destination, now “%1”</source>
        <translation>Eliminado del nombre de un destino, ahora «%1»</translation>
    </message>
    <message>
        <source>Removed an attached file</source>
        <translation>Eliminado un archivo adjunto</translation>
    </message>
    <message>
        <source>Removed the attached file “%1”</source>
        <translation>Eliminado el archivo adjunto «%1»</translation>
    </message>
    <message>
        <source>Removed from the target of a link or action</source>
        <translation>Eliminado del destino de un enlace o acción</translation>
    </message>
    <message>
        <source>Removed the XFA version of the form (its fields stay)</source>
        <translation>Eliminada la versión XFA del formulario (sus campos se mantienen)</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Recognize Text…</source>
        <translation>Reconocer texto…</translation>
    </message>
    <message>
        <source>Compare With…</source>
        <translation>Comparar con…</translation>
    </message>
    <message>
        <source>Reduce File Size…</source>
        <translation>Reducir tamaño del archivo…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Mostrar inspector</translation>
    </message>
    <message>
        <source>Ask This Document</source>
        <translation>Preguntar a este documento</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Highlight Selection</source>
        <translation>Resaltar selección</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Bienvenida a Tolva</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Ayuda de Tolva</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
</context>
<context>
    <name>CompareJob</name>
    <message>
        <source>That file couldn’t be opened as a PDF.</source>
        <translation>No se ha podido abrir ese archivo como PDF.</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>These documents differ too much to compare word by word.</source>
        <translation>Estos documentos difieren demasiado para compararlos palabra por palabra.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Changed</source>
        <translation>Cambiado</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Identical Text</source>
        <translation>Texto idéntico</translation>
    </message>
    <message>
        <source>The words match. Layout or images may still differ.</source>
        <translation>Las palabras coinciden. El diseño o las imágenes aún pueden ser distintos.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Page %1 → %2</source>
        <translation>Página %1 → %2</translation>
    </message>
    <message>
        <source>No differences in the text</source>
        <translation>No hay diferencias en el texto</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambios</numerusform>
        </translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Este documento</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Comparing with “%1”…</source>
        <translation>Comparando con «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Choose the PDF to compare with this one.</source>
        <translation>Elija el PDF con el que comparar este.</translation>
    </message>
</context>
<context>
    <name>CompressPDFIntent</name>
    <message>
        <source>Reduce PDF File Size</source>
        <translation>Reducir tamaño del PDF</translation>
    </message>
</context>
<context>
    <name>CompressionLevel</name>
    <message>
        <source>High Quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Mínimo</translation>
    </message>
</context>
<context>
    <name>DefaultZoom</name>
    <message>
        <source>Fit width, up to 125%</source>
        <translation>Ancho de página, hasta 125 %</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to “%1”?</source>
        <translation>¿Quiere guardar los cambios realizados en «%1»?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Si no los guarda, perderá los cambios.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>Aplicar censuras</translation>
    </message>
    <message numerus="yes">
        <source>%n marks aren’t applied yet.</source>
        <translation>
            <numerusform>%n marca aún no se ha aplicado.</numerusform>
            <numerusform>%n marcas aún no se han aplicado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. Closing drops them, and the file keeps everything under them.</source>
        <translation>Las marcas solo tapan en pantalla lo que hay debajo. Al cerrar se descartan, y el archivo conserva todo lo que hay debajo.</translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. A file saved without applying them still holds everything under them.</source>
        <translation>Las marcas solo tapan en pantalla lo que hay debajo. Un archivo guardado sin aplicarlas sigue conteniendo todo lo que hay debajo.</translation>
    </message>
    <message>
        <source>Save Without Applying</source>
        <translation>Guardar sin aplicar</translation>
    </message>
    <message>
        <source>Close Without Applying</source>
        <translation>Cerrar sin aplicar</translation>
    </message>
    <message>
        <source>The file “%1” has been changed by another application.</source>
        <translation>Otra aplicación ha modificado el archivo «%1».</translation>
    </message>
    <message>
        <source>Saving replaces the other application’s version with yours. Save anyway?</source>
        <translation>Al guardar, la versión de la otra aplicación se sustituye por la suya. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>DocumentFileError</name>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>No se ha podido abrir el archivo «%1» porque no existe.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>No se ha podido abrir el archivo «%1» porque no tiene permiso para verlo.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t in the correct format.</source>
        <translation>No se ha podido abrir el archivo «%1» porque su formato no es correcto.</translation>
    </message>
    <message>
        <source>The document couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>No se ha podido guardar el documento porque no se ha podido escribir como PDF.</translation>
    </message>
    <message>
        <source>The document “%1” couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>No se ha podido guardar el documento «%1» porque no se ha podido escribir como PDF.</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>No tiene permiso para guardar el archivo «%1» en la carpeta «%2».</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the volume is read only.</source>
        <translation>No se ha podido guardar el archivo «%1» porque el volumen es de solo lectura.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because there isn’t enough space.</source>
        <translation>No se ha podido guardar el archivo «%1» porque no hay espacio suficiente.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>No se ha podido guardar el archivo «%1» porque la carpeta «%2» no existe.</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved: it couldn’t be written without earlier versions of what was redacted.</source>
        <translation>No se ha guardado el documento «%1»: no se ha podido escribir sin versiones anteriores de lo censurado.</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved because Tolva still found %2.</source>
        <translation>No se ha guardado el documento «%1» porque Tolva aún ha encontrado %2.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>No se ha podido guardar el archivo «%1».</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved (%2).</source>
        <translation>No se ha podido guardar el archivo «%1» (%2).</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is damaged.</source>
        <translation>No se ha podido abrir el archivo «%1» porque está dañado.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is locked with a password.</source>
        <translation>No se ha podido abrir el archivo «%1» porque está protegido con contraseña.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because reading it takes too long.</source>
        <translation>No se ha podido abrir el archivo «%1» porque leerlo tarda demasiado.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because Tolva couldn’t check it safely.</source>
        <translation>No se ha podido abrir el archivo «%1» porque Tolva no ha podido comprobarlo de forma segura.</translation>
    </message>
</context>
<context>
    <name>ExtractPagesIntent</name>
    <message>
        <source>Extract PDF Pages</source>
        <translation>Extraer páginas del PDF</translation>
    </message>
</context>
<context>
    <name>InkColor</name>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>InspectorTab</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayar</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachar</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
</context>
<context>
    <name>MergePDFsIntent</name>
    <message>
        <source>Merge PDFs</source>
        <translation>Combinar PDF</translation>
    </message>
</context>
<context>
    <name>OCRJob</name>
    <message>
        <source>Text recognition failed on this page.</source>
        <translation>El reconocimiento de texto ha fallado en esta página.</translation>
    </message>
</context>
<context>
    <name>PDFDocument</name>
    <message>
        <source>This PDF is locked with a password.</source>
        <translation>Este PDF está protegido con contraseña.</translation>
    </message>
    <message>
        <source>The file isn’t a PDF Tolva can read.</source>
        <translation>El archivo no es un PDF que Tolva pueda leer.</translation>
    </message>
    <message>
        <source>This PDF is damaged and can’t be opened.</source>
        <translation>Este PDF está dañado y no se puede abrir.</translation>
    </message>
    <message>
        <source>That password didn’t open the PDF.</source>
        <translation>Esa contraseña no ha abierto el PDF.</translation>
    </message>
    <message>
        <source>This PDF takes too long to read and wasn’t opened.</source>
        <translation>Leer este PDF tarda demasiado y no se ha abierto.</translation>
    </message>
    <message>
        <source>This PDF couldn’t be checked safely and wasn’t opened.</source>
        <translation>No se ha podido comprobar este PDF de forma segura y no se ha abierto.</translation>
    </message>
</context>
<context>
    <name>PDFOperations</name>
    <message>
        <source>“%1” isn’t a PDF Tolva can read.</source>
        <translation>«%1» no es un PDF que Tolva pueda leer.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a page range Tolva understands. Try something like 1-3, 5.</source>
        <translation>«%1» no es un intervalo de páginas que Tolva entienda. Pruebe algo como 1-3, 5.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Redaction couldn&apos;t be verified; text remained: %1</source>
        <translation>No se ha podido verificar la censura; quedó texto: %1</translation>
    </message>
    <message>
        <source>There were no pages to work with.</source>
        <translation>No había páginas con las que trabajar.</translation>
    </message>
    <message>
        <source>“%1” is locked with a password.</source>
        <translation>«%1» está protegido con contraseña.</translation>
    </message>
    <message>
        <source>a file that couldn&apos;t be written without earlier versions of what was removed</source>
        <translation>un archivo que no se ha podido escribir sin versiones anteriores de lo eliminado</translation>
    </message>
    <message numerus="yes">
        <source>“%1” goes past the last page: the document has %n pages.</source>
        <translation>
            <numerusform>«%1» va más allá de la última página: el documento tiene %n página.</numerusform>
            <numerusform>«%1» va más allá de la última página: el documento tiene %n páginas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageCommands</name>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Extract Pages</source>
        <translation>Extraer páginas</translation>
    </message>
    <message>
        <source>Extract Page…</source>
        <translation>Extraer página…</translation>
    </message>
    <message numerus="yes">
        <source>Extract %n Pages…</source>
        <translation>
            <numerusform>Extraer %n página…</numerusform>
            <numerusform>Extraer %n páginas…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Pages</source>
        <translation>
            <numerusform>Eliminar %n página</numerusform>
            <numerusform>Eliminar %n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted Pages.pdf</source>
        <translation>Páginas extraídas.pdf</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Insertar página en blanco</translation>
    </message>
    <message>
        <source>Insert from File…</source>
        <translation>Insertar desde archivo…</translation>
    </message>
    <message>
        <source>Choose PDFs to insert after page %1.</source>
        <translation>Elija los PDF que se insertarán después de la página %1.</translation>
    </message>
    <message>
        <source>The file couldn’t be saved.</source>
        <translation>No se ha podido guardar el archivo.</translation>
    </message>
</context>
<context>
    <name>PageEdits</name>
    <message>
        <source>locked with a password</source>
        <translation>protegido con contraseña</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>no legible</translation>
    </message>
    <message>
        <source>not a PDF</source>
        <translation>no es un PDF</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <source>Not inserted: %1.</source>
        <translation>No insertado: %1.</translation>
    </message>
    <message>
        <source>Compressed: %1 → %2</source>
        <translation>Comprimido: %1 → %2</translation>
    </message>
    <message>
        <source>too slow to read</source>
        <translation>tarda demasiado en leerse</translation>
    </message>
    <message>
        <source>couldn’t be checked</source>
        <translation>no se pudo comprobar</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Continuous scroll</source>
        <translation>Desplazamiento continuo</translation>
    </message>
    <message>
        <source>Two pages side by side</source>
        <translation>Dos páginas en paralelo</translation>
    </message>
    <message>
        <source>One page at a time</source>
        <translation>Una página cada vez</translation>
    </message>
</context>
<context>
    <name>PageThumbnail</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>PersonalDataKind</name>
    <message>
        <source>Email Addresses</source>
        <translation>Direcciones de correo</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>Números de teléfono</translation>
    </message>
    <message>
        <source>Card Numbers</source>
        <translation>Números de tarjeta</translation>
    </message>
    <message>
        <source>Social Security Numbers</source>
        <translation>Números de la Seguridad Social</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
</context>
<context>
    <name>RecognizeTextIntent</name>
    <message>
        <source>Make PDF Searchable</source>
        <translation>Hacer PDF con búsqueda</translation>
    </message>
</context>
<context>
    <name>RedactPDFIntent</name>
    <message>
        <source>Redact PDF</source>
        <translation>Censurar PDF</translation>
    </message>
</context>
<context>
    <name>RedactedCopy</name>
    <message>
        <source>a copy that couldn’t be read again</source>
        <translation>una copia que no se ha podido volver a leer</translation>
    </message>
    <message>
        <source>page %1, which couldn’t be read</source>
        <translation>la página %1, que no se ha podido leer</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved: the document couldn’t be written without earlier versions of its content.</source>
        <translation>No se ha guardado la copia censurada: no se ha podido escribir el documento sin versiones anteriores de su contenido.</translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved because Tolva still found %1.</source>
        <translation>No se ha guardado la copia censurada porque Tolva aún ha encontrado %1.</translation>
    </message>
</context>
<context>
    <name>RedactionModel</name>
    <message>
        <source>Mark Area</source>
        <translation>Marcar área</translation>
    </message>
    <message>
        <source>Mark Text</source>
        <translation>Marcar texto</translation>
    </message>
    <message>
        <source>A marked page is no longer in the document.</source>
        <translation>Una página marcada ya no está en el documento.</translation>
    </message>
    <message>
        <source>A redacted page couldn&apos;t be read back.</source>
        <translation>No se ha podido volver a leer una página censurada.</translation>
    </message>
    <message>
        <source>The document couldn&apos;t be re-read for verification.</source>
        <translation>No se ha podido volver a leer el documento para verificarlo.</translation>
    </message>
</context>
<context>
    <name>RedactionPattern</name>
    <message>
        <source>Email addresses</source>
        <translation>Direcciones de correo</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Números de teléfono</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Números de tarjeta</translation>
    </message>
    <message>
        <source>US Social Security numbers</source>
        <translation>Números de la Seguridad Social de EE. UU.</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
</context>
<context>
    <name>RedactionTraces</name>
    <message>
        <source>the bookmark “%1”</source>
        <translation>el marcador «%1»</translation>
    </message>
    <message>
        <source>an annotation</source>
        <translation>una anotación</translation>
    </message>
    <message>
        <source>a form field</source>
        <translation>un campo de formulario</translation>
    </message>
    <message>
        <source>the document details</source>
        <translation>los datos del documento</translation>
    </message>
    <message>
        <source>the XMP metadata</source>
        <translation>los metadatos XMP</translation>
    </message>
    <message>
        <source>an attached file</source>
        <translation>un archivo adjunto</translation>
    </message>
    <message>
        <source>the attached file “%1”</source>
        <translation>el archivo adjunto «%1»</translation>
    </message>
    <message>
        <source>the alternate text of the structure tree</source>
        <translation>el texto alternativo del árbol de estructura</translation>
    </message>
    <message>
        <source>the name of a destination</source>
        <translation>el nombre de un destino</translation>
    </message>
    <message>
        <source>the target of a link or action</source>
        <translation>el destino de un enlace o acción</translation>
    </message>
    <message>
        <source>“%1” in %2</source>
        <translation>«%1» en %2</translation>
    </message>
    <message>
        <source>“%1” on page %2</source>
        <translation>«%1» en la página %2</translation>
    </message>
    <message>
        <source>the name of a form field</source>
        <translation>el nombre de un campo de formulario</translation>
    </message>
    <message>
        <source>the XFA form</source>
        <translation>el formulario XFA</translation>
    </message>
    <message>
        <source>A group of objects on page %1 draws itself and couldn&apos;t be redacted.</source>
        <translation>Un grupo de objetos de la página %1 se dibuja a sí mismo y no se ha podido censurar.</translation>
    </message>
    <message>
        <source>A group of objects on page %1 is nested more than 32 deep and couldn&apos;t be redacted.</source>
        <translation>Un grupo de objetos de la página %1 está anidado a más de 32 niveles y no se ha podido censurar.</translation>
    </message>
    <message>
        <source>An image under a mark on page %1 couldn&apos;t be cleared.</source>
        <translation>No se ha podido borrar una imagen bajo una marca en la página %1.</translation>
    </message>
</context>
<context>
    <name>SearchResultsList</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
</context>
<context>
    <name>SidebarPane</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
</context>
<context>
    <name>SignatureAnnotation</name>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>SignatureStore</name>
    <message>
        <source>The signature folder could not be created: %1</source>
        <translation>No se ha podido crear la carpeta de firmas: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved: %1</source>
        <translation>No se ha podido guardar la firma: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>No se ha podido guardar la firma.</translation>
    </message>
</context>
<context>
    <name>UndoAction</name>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>Eliminar párrafo</translation>
    </message>
    <message>
        <source>Move Paragraph</source>
        <translation>Mover párrafo</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Mark for Redaction</source>
        <translation>Marcar para censurar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>Aplicar censuras</translation>
    </message>
    <message>
        <source>Remove Metadata</source>
        <translation>Eliminar metadatos</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayar</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachar</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Añadir anotación</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>Eliminar anotación</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Delete Pages</source>
        <translation>Eliminar páginas</translation>
    </message>
    <message>
        <source>Insert Pages</source>
        <translation>Insertar páginas</translation>
    </message>
    <message>
        <source>Move Pages</source>
        <translation>Mover páginas</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>Insertar página</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Reconocer texto</translation>
    </message>
</context>
<context>
    <name>WorkMode</name>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>Rellenar y firmar</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>Censurar</translation>
    </message>
</context>
<context>
    <name>tolva-cli</name>
    <message>
        <source>“%1” couldn&apos;t be read: %2</source>
        <translation>No se ha podido leer «%1»: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>Try “tolva-cli %1 --help”.</source>
        <translation>Pruebe «tolva-cli %1 --help».</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Guardado como «%1».</translation>
    </message>
    <message>
        <source>Name a PDF file.</source>
        <translation>Indique un archivo PDF.</translation>
    </message>
    <message>
        <source>Name the PDF files.</source>
        <translation>Indique los archivos PDF.</translation>
    </message>
    <message>
        <source>Name one PDF file only (given: %1).</source>
        <translation>Indique un solo archivo PDF (indicados: %1).</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory for this file.</source>
        <translation>No había memoria suficiente para este archivo.</translation>
    </message>
    <message>
        <source>“%1” is no quality; use high, balanced or smallest.</source>
        <translation>«%1» no es una calidad; use high, balanced o smallest.</translation>
    </message>
    <message>
        <source>It couldn&apos;t be made smaller; the copy is the same as the file.</source>
        <translation>No se ha podido reducir; la copia es igual que el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pages</source>
        <translation>
            <numerusform>%1: %2 de %n página</numerusform>
            <numerusform>%1: %2 de %n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no kind of personal data; use email, phone, card, ssn or date.</source>
        <translation>«%1» no es un tipo de datos personales; use email, phone, card, ssn o date.</translation>
    </message>
    <message>
        <source>--keep-metadata and --metadata-only exclude each other.</source>
        <translation>--keep-metadata y --metadata-only se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--metadata-only takes no phrase and no personal data.</source>
        <translation>--metadata-only no admite frase ni datos personales.</translation>
    </message>
    <message>
        <source>Name a phrase (--phrase) or personal data (--personal-data), or give --metadata-only.</source>
        <translation>Indique una frase (--phrase) o datos personales (--personal-data), o use --metadata-only.</translation>
    </message>
    <message>
        <source>Nothing matched; no text was removed.</source>
        <translation>No hubo coincidencias; no se ha eliminado texto.</translation>
    </message>
    <message>
        <source>Matches removed: %1.</source>
        <translation>Coincidencias eliminadas: %1.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be written: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The folder of %1 doesn&apos;t exist.</source>
        <translation>La carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is one of the files to read; Tolva never writes over them.</source>
        <translation>%1 es uno de los archivos que se leen; Tolva nunca los sobrescribe.</translation>
    </message>
    <message>
        <source>%1 exists already; add --force to replace it.</source>
        <translation>%1 ya existe; añada --force para sustituirlo.</translation>
    </message>
    <message>
        <source>No language data “%1” is installed (installed: %2).</source>
        <translation>No hay datos de idioma «%1» instalados (instalados: %2).</translation>
    </message>
    <message>
        <source>No page looked scanned; no text was added.</source>
        <translation>Ninguna página parecía escaneada; no se ha añadido texto.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationInspector</name>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>Eliminar anotación</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationList</name>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>No Annotations</source>
        <translation>No hay anotaciones</translation>
    </message>
    <message>
        <source>Highlights, notes and drawings you add appear here.</source>
        <translation>Aquí aparecen los resaltados, las notas y los dibujos que añada.</translation>
    </message>
</context>
<context>
    <name>tolva::ApplyRedactionsSheet</name>
    <message>
        <source>Apply Redactions</source>
        <translation>Aplicar censuras</translation>
    </message>
    <message>
        <source>Text, image pixels and shapes under the marks are removed from the file, not just covered.</source>
        <translation>El texto, los píxeles de imagen y las formas bajo las marcas se eliminan del archivo, no solo se tapan.</translation>
    </message>
    <message>
        <source>Also remove document details (title, author, subject, keywords)</source>
        <translation>Eliminar también los datos del documento (título, autor, asunto, palabras clave)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n redactions?</source>
        <extracomment>The number of marks about to be applied.</extracomment>
        <translation>
            <numerusform>¿Aplicar %n censura?</numerusform>
            <numerusform>¿Aplicar %n censuras?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::AssistantPanel</name>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Open this address outside Tolva?</source>
        <translation>¿Abrir esta dirección fuera de Tolva?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Key dates, names and amounts</source>
        <translation>Fechas, nombres e importes clave</translation>
    </message>
    <message>
        <source>Explain the selected text</source>
        <translation>Explicar el texto seleccionado</translation>
    </message>
    <message>
        <source>Translate the selected text</source>
        <translation>Traducir el texto seleccionado</translation>
    </message>
    <message>
        <source>Ask about this document</source>
        <translation>Pregunta sobre este documento</translation>
    </message>
    <message>
        <source>Ask Is Unavailable</source>
        <translation>Preguntar no está disponible</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>Preguntar a este documento</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and point to the pages they&apos;re based on. Nothing is uploaded.</source>
        <translation>Las respuestas proceden de un modelo de lenguaje que se ejecuta en este ordenador e indican las páginas en las que se basan. No se sube nada.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Clear Conversation</source>
        <translation>Borrar conversación</translation>
    </message>
</context>
<context>
    <name>tolva::CompressSheet</name>
    <message>
        <source>Save as Copy</source>
        <translation>Guardar como copia</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reduce File Size</source>
        <translation>Reducir tamaño del archivo</translation>
    </message>
    <message>
        <source>Downsamples oversized images. Text, vector art and annotations stay exactly as they are.</source>
        <translation>Reduce las imágenes demasiado grandes. El texto, los gráficos vectoriales y las anotaciones quedan exactamente igual.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Midiendo…</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save as Copy…</source>
        <translation>Guardar como copia…</translation>
    </message>
    <message>
        <source>Compress This Document</source>
        <translation>Comprimir este documento</translation>
    </message>
    <message>
        <source>Images up to 220 dpi. Prints well.</source>
        <translation>Imágenes de hasta 220 ppp. Se imprime bien.</translation>
    </message>
    <message>
        <source>Images up to 150 dpi. Reads well on any screen.</source>
        <translation>Imágenes de hasta 150 ppp. Se lee bien en cualquier pantalla.</translation>
    </message>
    <message>
        <source>Images up to 96 dpi. For email and uploads.</source>
        <translation>Imágenes de hasta 96 ppp. Para correo y subidas.</translation>
    </message>
    <message>
        <source>Already compact</source>
        <translation>Ya es compacto</translation>
    </message>
    <message>
        <source>%1% smaller</source>
        <extracomment>How much smaller the compressed copy is, in percent.</extracomment>
        <translation>%1 % más pequeño</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Comprimido</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentAssistant</name>
    <message>
        <source>Explain: “%1%2”</source>
        <translation>Explicar: «%1%2»</translation>
    </message>
    <message>
        <source>Translate to %1: “%2%3”</source>
        <translation>Traducir (%1): «%2%3»</translation>
    </message>
    <message>
        <source>Summarize this document</source>
        <translation>Resumir este documento</translation>
    </message>
    <message>
        <source>This document has no text to read. If it is a scan, use Recognize Text first.</source>
        <translation>Este documento no tiene texto que leer. Si es un escaneo, use antes Reconocer texto.</translation>
    </message>
    <message>
        <source>That was too much text for the on-device model. Try a narrower question.</source>
        <translation>Era demasiado texto para el modelo local. Pruebe con una pregunta más concreta.</translation>
    </message>
    <message>
        <source>The on-device model declined to answer this.</source>
        <translation>El modelo local se ha negado a responder a esto.</translation>
    </message>
    <message>
        <source>The answer was cut off here: it reached the most the model can write at once.</source>
        <translation>La respuesta se ha cortado aquí: ha llegado al máximo que el modelo puede escribir de una vez.</translation>
    </message>
    <message>
        <source>The model thought about this but wrote no answer. Try again, or ask a narrower question.</source>
        <translation>El modelo lo ha pensado pero no ha escrito ninguna respuesta. Vuelva a intentarlo o haga una pregunta más concreta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t get an answer: %1</source>
        <translation>No se ha obtenido respuesta: %1</translation>
    </message>
    <message>
        <source>Reading pages %1–%2 (%3 of %4)…</source>
        <translation>Leyendo las páginas %1–%2 (%3 de %4)…</translation>
    </message>
    <message>
        <source>Looking for a language model server on this computer…</source>
        <translation>Buscando un servidor de modelos de lenguaje en este ordenador…</translation>
    </message>
    <message>
        <source>Ask is turned off. Turn it on in Settings to ask questions about this document.</source>
        <translation>Preguntar está desactivado. Actívelo en Ajustes para hacer preguntas sobre este documento.</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer, so that nothing leaves it. Change the server address in Settings to a local one, such as http://127.0.0.1:11434.</source>
        <translation>Preguntar solo usa un servidor de modelos de lenguaje de este ordenador, para que nada salga de él. Cambie la dirección del servidor en Ajustes por una local, como http://127.0.0.1:11434.</translation>
    </message>
    <message>
        <source>The language model server address in Settings can&apos;t be read. Enter one such as http://127.0.0.1:11434, or leave it empty to look on the usual ports.</source>
        <translation>No se puede leer la dirección del servidor de modelos de lenguaje de Ajustes. Escriba una como http://127.0.0.1:11434, o déjela vacía para buscar en los puertos habituales.</translation>
    </message>
    <message>
        <source>No language model server is running on this computer. Start one, such as Ollama (ollama serve) or llama.cpp&apos;s llama-server, then try again.</source>
        <translation>No hay ningún servidor de modelos de lenguaje en marcha en este ordenador. Inicie uno, como Ollama (ollama serve) o llama-server de llama.cpp, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No language model server answers at %1. Start it, then try again.</source>
        <translation>Ningún servidor de modelos de lenguaje responde en %1. Inícielo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The language model server at %1 has no model yet. Download one (with Ollama: ollama pull llama3.2), then try again.</source>
        <translation>El servidor de modelos de lenguaje de %1 aún no tiene ningún modelo. Descargue uno (con Ollama: ollama pull llama3.2) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The model “%1” isn&apos;t on the language model server at %2. Download it, or choose another model in Settings, then try again.</source>
        <translation>El modelo «%1» no está en el servidor de modelos de lenguaje de %2. Descárguelo o elija otro modelo en Ajustes, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The language model is still loading. Try again in a moment.</source>
        <translation>El modelo de lenguaje todavía se está cargando. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used right now.</source>
        <translation>El servidor de modelos de lenguaje de %1 no se puede usar ahora mismo.</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used: %2</source>
        <translation>El servidor de modelos de lenguaje de %1 no se puede usar: %2</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentController</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Sin título %1</translation>
    </message>
    <message>
        <source>“%1” is open in another window.</source>
        <translation>«%1» está abierto en otra ventana.</translation>
    </message>
    <message>
        <source>Close that window first, or save under another name.</source>
        <translation>Cierre antes esa ventana o guarde con otro nombre.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>No se ha podido abrir el archivo «%1».</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentInfo</name>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created with</source>
        <translation>Creado con</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>PDF version</source>
        <translation>Versión de PDF</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Navegador web</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentSession</name>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Show or hide the inspector</source>
        <translation>Mostrar u ocultar el inspector</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentWindow</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>tolva::EditHint</name>
    <message>
        <source>Click a paragraph to edit it, drag to move it, or click empty space to add text</source>
        <translation>Haga clic en un párrafo para editarlo, arrástrelo para moverlo o haga clic en un espacio vacío para añadir texto</translation>
    </message>
    <message>
        <source>Ctrl+Return or click outside to apply · Esc to cancel</source>
        <translation>Ctrl+Intro o clic fuera para aplicar · Esc para cancelar</translation>
    </message>
</context>
<context>
    <name>tolva::FindAndMark</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>Buscar y marcar</translation>
    </message>
    <message>
        <source>Word or phrase</source>
        <translation>Palabra o frase</translation>
    </message>
    <message>
        <source>Also find</source>
        <translation>Buscar también</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Marcar todo</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n</source>
        <extracomment>How many occurrences Find &amp; Mark found and marked.</extracomment>
        <translation>
            <numerusform>%n marcada</numerusform>
            <numerusform>%n marcadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>No se ha encontrado nada</translation>
    </message>
</context>
<context>
    <name>tolva::HelpView</name>
    <message>
        <source>Edit text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Choose Edit in the toolbar (%1).</source>
        <translation>Elija Editar en la barra de herramientas (%1).</translation>
    </message>
    <message>
        <source>Hover a paragraph to see its outline, then click to change it. Lines reflow inside the paragraph.</source>
        <translation>Pase el puntero sobre un párrafo para ver su contorno y haga clic para cambiarlo. Las líneas se reajustan dentro del párrafo.</translation>
    </message>
    <message>
        <source>Drag a paragraph to move it. Click empty space to add new text there.</source>
        <translation>Arrastre un párrafo para moverlo. Haga clic en un espacio vacío para añadir texto nuevo allí.</translation>
    </message>
    <message>
        <source>Press %1 or click outside to apply, %2 to cancel. Clear a paragraph completely to delete it.</source>
        <translation>Pulse %1 o haga clic fuera para aplicar, %2 para cancelar. Vacíe un párrafo por completo para eliminarlo.</translation>
    </message>
    <message>
        <source>If the document&apos;s font lacks a letter you type, Tolva uses the closest font on your computer for that word and tells you.</source>
        <translation>Si a la fuente del documento le falta una letra que escribe, Tolva usa para esa palabra la fuente más parecida de su ordenador y se lo indica.</translation>
    </message>
    <message>
        <source>Highlight and comment</source>
        <translation>Resaltar y comentar</translation>
    </message>
    <message>
        <source>Choose Markup (%1), pick a tool and a color in the floating bar.</source>
        <translation>Elija Marcado (%1) y, en la barra flotante, una herramienta y un color.</translation>
    </message>
    <message>
        <source>Highlight, underline and strikethrough work on selected text; the other tools draw on the page.</source>
        <translation>Resaltar, subrayar y tachar actúan sobre el texto seleccionado; las demás herramientas dibujan en la página.</translation>
    </message>
    <message>
        <source>Click any markup to select it: drag to move, drag the corner dot to resize, %1 to delete.</source>
        <translation>Haga clic en cualquier marca para seleccionarla: arrastre para moverla, arrastre el punto de la esquina para cambiar su tamaño, %1 para eliminarla.</translation>
    </message>
    <message>
        <source>Edit a note&apos;s text or color in the inspector (%1).</source>
        <translation>Edite el texto o el color de una nota en el inspector (%1).</translation>
    </message>
    <message>
        <source>Fill forms and sign</source>
        <translation>Rellenar formularios y firmar</translation>
    </message>
    <message>
        <source>Form fields can be filled in any mode: click a field and type.</source>
        <translation>Los campos de formulario se pueden rellenar en cualquier modo: haga clic en un campo y escriba.</translation>
    </message>
    <message>
        <source>Choose Fill &amp; Sign (%1), then Sign. Draw, type or import your signature once; Tolva remembers it.</source>
        <translation>Elija Rellenar y firmar (%1) y luego Firmar. Dibuje, escriba o importe su firma una vez; Tolva la recuerda.</translation>
    </message>
    <message>
        <source>Click where the signature goes, then drag or resize it. Add text, today&apos;s date, ✓ or ✗ the same way.</source>
        <translation>Haga clic donde va la firma y después arrástrela o cambie su tamaño. Añada texto, la fecha de hoy, ✓ o ✗ del mismo modo.</translation>
    </message>
    <message>
        <source>Organize pages</source>
        <translation>Organizar páginas</translation>
    </message>
    <message>
        <source>Choose Pages (%1) to see every page.</source>
        <translation>Elija Páginas (%1) para ver todas las páginas.</translation>
    </message>
    <message>
        <source>Click, Ctrl-click or Shift-click to select. Drag to reorder. Drop PDFs from the file manager to add them.</source>
        <translation>Haga clic, Ctrl+clic o Mayús+clic para seleccionar. Arrastre para reordenar. Suelte PDF desde el gestor de archivos para añadirlos.</translation>
    </message>
    <message>
        <source>Rotate, delete, insert a blank page or extract pages from the bar or the right-click menu.</source>
        <translation>Gire, elimine, inserte una página en blanco o extraiga páginas desde la barra o el menú contextual.</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>Censurar</translation>
    </message>
    <message>
        <source>Choose Redact (%1). Select text or drag over any area to mark it; click a mark to unmark it.</source>
        <translation>Elija Censurar (%1). Seleccione texto o arrastre sobre cualquier área para marcarla; haga clic en una marca para quitarla.</translation>
    </message>
    <message>
        <source>Find &amp; Mark finds a phrase everywhere, plus emails, phone numbers, card numbers and more.</source>
        <translation>Buscar y marcar encuentra una frase en todo el documento, además de correos, teléfonos, números de tarjeta y más.</translation>
    </message>
    <message>
        <source>Apply Redactions removes the text, image pixels and shapes under the marks from the file itself, then re-reads the pages to verify nothing is left.</source>
        <translation>Aplicar censuras elimina del propio archivo el texto, los píxeles de imagen y las formas bajo las marcas, y luego vuelve a leer las páginas para verificar que no queda nada.</translation>
    </message>
    <message>
        <source>Share a fresh copy (Save Redacted Copy…): older versions of a file can still hold the original.</source>
        <translation>Comparta una copia nueva (Guardar copia censurada…): las versiones anteriores de un archivo aún pueden contener el original.</translation>
    </message>
    <message>
        <source>Ask and summarize</source>
        <translation>Preguntar y resumir</translation>
    </message>
    <message>
        <source>Press %1 to open Ask. Summarize, ask a question, or explain or translate selected text.</source>
        <translation>Pulse %1 para abrir Preguntar. Resuma, haga una pregunta o pida explicar o traducir el texto seleccionado.</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and cite the pages they&apos;re based on; click a citation to go there.</source>
        <translation>Las respuestas vienen de un modelo de lenguaje que se ejecuta en este ordenador y citan las páginas en que se basan; haga clic en una cita para ir allí.</translation>
    </message>
    <message>
        <source>Nothing is uploaded. You can turn Ask off in Settings.</source>
        <translation>No se sube nada. Puede desactivar Preguntar en Ajustes.</translation>
    </message>
    <message>
        <source>Scans, size and comparing</source>
        <translation>Escaneos, tamaño y comparación</translation>
    </message>
    <message>
        <source>Recognize Text (%1) makes scanned pages searchable and selectable without changing how they look.</source>
        <translation>Reconocer texto (%1) hace que las páginas escaneadas admitan búsqueda y selección sin cambiar su aspecto.</translation>
    </message>
    <message>
        <source>Reduce File Size (%1) shrinks oversized images and shows the real result before you commit.</source>
        <translation>Reducir tamaño del archivo (%1) reduce las imágenes demasiado grandes y muestra el resultado real antes de confirmarlo.</translation>
    </message>
    <message>
        <source>Compare With… (%1) lists every changed word between two PDFs and highlights them side by side.</source>
        <translation>Comparar con… (%1) enumera cada palabra que cambia entre dos PDF y las resalta una junto a otra.</translation>
    </message>
    <message>
        <source>From the file manager&apos;s right-click menu, or with the command-line tool tolva-cli, Tolva can merge, extract pages, compress, make searchable and redact PDFs.</source>
        <translation>Desde el menú contextual del gestor de archivos o con la herramienta de línea de órdenes tolva-cli, Tolva puede combinar, extraer páginas, comprimir, hacer buscables y censurar PDF.</translation>
    </message>
    <message>
        <source>Read · Markup · Edit · Fill &amp; Sign · Pages · Redact</source>
        <translation>Leer · Marcado · Editar · Rellenar y firmar · Páginas · Censurar</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>Preguntar a este documento</translation>
    </message>
    <message>
        <source>Find · next · previous</source>
        <translation>Buscar · siguiente · anterior</translation>
    </message>
    <message>
        <source>Highlight the selection</source>
        <translation>Resaltar la selección</translation>
    </message>
    <message>
        <source>Zoom in · out · fit · actual size</source>
        <translation>Acercar · alejar · ajustar · tamaño real</translation>
    </message>
    <message>
        <source>Previous · next page</source>
        <translation>Página anterior · siguiente</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Recognize text</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>Reduce file size</source>
        <translation>Reducir tamaño del archivo</translation>
    </message>
    <message>
        <source>Compare with another PDF</source>
        <translation>Comparar con otro PDF</translation>
    </message>
    <message>
        <source>Apply a text edit · cancel</source>
        <translation>Aplicar una edición de texto · cancelar</translation>
    </message>
    <message>
        <source>Delete the selected markup</source>
        <translation>Eliminar la marca seleccionada</translation>
    </message>
    <message>
        <source>Welcome window</source>
        <translation>Ventana de bienvenida</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Ayuda de Tolva</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
</context>
<context>
    <name>tolva::Inspector</name>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
</context>
<context>
    <name>tolva::LocalModelRequest</name>
    <message>
        <source>The language model is gone.</source>
        <translation>El modelo de lenguaje ya no está.</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer.</source>
        <translation>Preguntar solo usa un servidor de modelos de lenguaje de este ordenador.</translation>
    </message>
    <message>
        <source>The language model server ended the answer before it was complete.</source>
        <translation>El servidor de modelos de lenguaje terminó la respuesta antes de completarla.</translation>
    </message>
    <message>
        <source>The language model server reported an error: %1</source>
        <translation>El servidor de modelos de lenguaje ha informado de un error: %1</translation>
    </message>
    <message>
        <source>The language model server asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>El servidor de modelos de lenguaje pide una clave de API. Tolva no guarda claves: inicie el servidor en este ordenador sin ella.</translation>
    </message>
    <message>
        <source>The language model server answered with HTTP status %1.</source>
        <translation>El servidor de modelos de lenguaje ha respondido con el estado HTTP %1.</translation>
    </message>
    <message>
        <source>No language model server answers at %1 any more.</source>
        <translation>Ningún servidor de modelos de lenguaje responde ya en %1.</translation>
    </message>
    <message>
        <source>The language model server closed the connection before the answer was complete.</source>
        <translation>El servidor de modelos de lenguaje cerró la conexión antes de completar la respuesta.</translation>
    </message>
    <message>
        <source>The language model server stopped answering.</source>
        <translation>El servidor de modelos de lenguaje ha dejado de responder.</translation>
    </message>
    <message>
        <source>The language model server at %1 couldn&apos;t be reached.</source>
        <translation>No se ha podido contactar con el servidor de modelos de lenguaje de %1.</translation>
    </message>
</context>
<context>
    <name>tolva::MarkupBar</name>
    <message>
        <source>Line width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A line width in points, in the markup bar&apos;s width menu.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Select text to mark it</source>
        <translation>Seleccione texto para marcarlo</translation>
    </message>
    <message>
        <source>Drag to draw</source>
        <translation>Arrastre para dibujar</translation>
    </message>
    <message>
        <source>Click to place a note</source>
        <translation>Haga clic para colocar una nota</translation>
    </message>
    <message>
        <source>Click to place a text box</source>
        <translation>Haga clic para colocar un cuadro de texto</translation>
    </message>
    <message>
        <source>Drag to draw a shape</source>
        <translation>Arrastre para dibujar una forma</translation>
    </message>
</context>
<context>
    <name>tolva::MessageBubble</name>
    <message>
        <source>p. %1</source>
        <translation>pág. %1</translation>
    </message>
</context>
<context>
    <name>tolva::ModePicker</name>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
</context>
<context>
    <name>tolva::ModelServerProbe</name>
    <message>
        <source>it doesn&apos;t answer like Ollama.</source>
        <translation>no responde como Ollama.</translation>
    </message>
    <message>
        <source>it asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>pide una clave de API. Tolva no guarda claves: inicie el servidor en este ordenador sin ella.</translation>
    </message>
    <message>
        <source>it answers neither like Ollama nor like an OpenAI-compatible server.</source>
        <translation>no responde ni como Ollama ni como un servidor compatible con OpenAI.</translation>
    </message>
    <message>
        <source>it didn&apos;t list its models.</source>
        <translation>no ha enumerado sus modelos.</translation>
    </message>
</context>
<context>
    <name>tolva::OCRSheet</name>
    <message>
        <source>Recognize Text</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>Makes scanned pages searchable and selectable. The page looks exactly the same; recognition runs on this computer.</source>
        <translation>Hace que las páginas escaneadas admitan búsqueda y selección. La página se ve exactamente igual; el reconocimiento se ejecuta en este ordenador.</translation>
    </message>
    <message>
        <source>Only pages without text</source>
        <translation>Solo páginas sin texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconocer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page being recognised, and how many there are.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>No pages needed recognizing.</source>
        <translation>Ninguna página necesitaba reconocimiento.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln línea</numerusform>
            <numerusform>%Ln líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln página</numerusform>
            <numerusform>%Ln páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Recognized %1 on %2.</source>
        <extracomment>The lines written and the pages given a text layer (&quot;1 line&quot;, &quot;3 pages&quot;).</extracomment>
        <translation>Reconocido: %1 en %2.</translation>
    </message>
</context>
<context>
    <name>tolva::OpeningWindow</name>
    <message>
        <source>Opening “%1”…</source>
        <translation>Abriendo «%1»…</translation>
    </message>
</context>
<context>
    <name>tolva::OrganizerBar</name>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Insertar página en blanco</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Thumbnail Size</source>
        <translation>Tamaño de las miniaturas</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seleccionada</numerusform>
            <numerusform>%n seleccionadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::OutlineList</name>
    <message>
        <source>No Contents</source>
        <translation>Sin índice</translation>
    </message>
    <message>
        <source>This PDF has no table of contents.</source>
        <translation>Este PDF no tiene índice.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>tolva::PageIndicator</name>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Ir a la página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>tolva::PageOrganizer</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>tolva::ParagraphEditing</name>
    <message>
        <source>%1 isn&apos;t in this document&apos;s font; words using it will be drawn in the closest font on your computer.</source>
        <extracomment>%1: the letters, each in quotation marks.</extracomment>
        <translation>%1 no está en la fuente de este documento; las palabras que lo usen se dibujarán con la fuente más parecida de su ordenador.</translation>
    </message>
    <message>
        <source>Paragraph deleted. To remove text so no tool can recover it, use Redact.</source>
        <translation>Párrafo eliminado. Para quitar texto de modo que ninguna herramienta pueda recuperarlo, use Censurar.</translation>
    </message>
    <message>
        <source>Some new letters weren&apos;t in %1, so %2 draws them.</source>
        <extracomment>%1: the document&apos;s font; %2: the font that draws the letters instead.</extracomment>
        <translation>Algunas letras nuevas no estaban en %1, así que las dibuja %2.</translation>
    </message>
    <message>
        <source>The paragraph grew and may overlap what&apos;s below it.</source>
        <translation>El párrafo ha crecido y puede solaparse con lo que hay debajo.</translation>
    </message>
    <message>
        <source>What you typed is on the clipboard.</source>
        <translation>Lo que ha escrito está en el portapapeles.</translation>
    </message>
</context>
<context>
    <name>tolva::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>tolva::RedactBar</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>Buscar y marcar</translation>
    </message>
    <message>
        <source>Mark every occurrence of a word or pattern</source>
        <translation>Marcar cada aparición de una palabra o patrón</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>Aplicar censuras</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Mark text by selecting it, or mark any area by dragging</source>
        <translation>Marque texto seleccionándolo, o cualquier área arrastrando</translation>
    </message>
    <message>
        <source>Drag to mark an area · click a mark to remove it</source>
        <translation>Arrastre para marcar un área · haga clic en una marca para quitarla</translation>
    </message>
    <message>
        <source>Select text to mark it · click a mark to remove it</source>
        <translation>Seleccione texto para marcarlo · haga clic en una marca para quitarla</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>Sin marcas</translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <extracomment>A count of marks, the first half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n marca</numerusform>
            <numerusform>%n marcas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <extracomment>A count of pages, the second half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>&quot;3 marks&quot; on &quot;2 pages&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>tolva::RedactionReportSheet</name>
    <message>
        <source>Save Redacted Copy</source>
        <translation>Guardar copia censurada</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Redaction Report</source>
        <translation>Informe de censura</translation>
    </message>
    <message>
        <source>Earlier versions of this file can still hold the original. Share a fresh copy.</source>
        <translation>Las versiones anteriores de este archivo aún pueden contener el original. Comparta una copia nueva.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Save Redacted Copy…</source>
        <translation>Guardar copia censurada…</translation>
    </message>
    <message>
        <source>Characters removed</source>
        <translation>Caracteres eliminados</translation>
    </message>
    <message>
        <source>Images cleared</source>
        <translation>Imágenes vaciadas</translation>
    </message>
    <message>
        <source>Shapes removed</source>
        <translation>Formas eliminadas</translation>
    </message>
    <message>
        <source>Comments and links removed</source>
        <translation>Comentarios y enlaces eliminados</translation>
    </message>
    <message>
        <source>Neighboring text kept as images</source>
        <translation>Texto vecino conservado como imagen</translation>
    </message>
    <message>
        <source>Neighboring words that couldn&apos;t be kept</source>
        <translation>Palabras vecinas que no se han podido conservar</translation>
    </message>
    <message>
        <source>Still found: %1</source>
        <translation>Aún encontrado: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more places</source>
        <translation>
            <numerusform>y %n lugar más</numerusform>
            <numerusform>y %n lugares más</numerusform>
        </translation>
    </message>
    <message>
        <source>Redactions applied and verified</source>
        <translation>Censuras aplicadas y verificadas</translation>
    </message>
    <message>
        <source>Some text may remain</source>
        <translation>Puede quedar texto</translation>
    </message>
    <message>
        <source>Tolva re-read every redacted page and found no text left under the marks.</source>
        <translation>Tolva ha vuelto a leer cada página censurada y no ha encontrado texto bajo las marcas.</translation>
    </message>
    <message>
        <source>Tolva re-read the pages and still found text under some marks. Review them before sharing.</source>
        <translation>Tolva ha vuelto a leer las páginas y aún ha encontrado texto bajo algunas marcas. Revíselas antes de compartir.</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Censurado</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::ScanBanner</name>
    <message>
        <source>This PDF is a scan. Make it searchable to find and select its text.</source>
        <translation>Este PDF es un escaneo. Haga que admita búsqueda para encontrar y seleccionar su texto.</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>tolva::SearchResultsList</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Compruebe la ortografía o pruebe con otra búsqueda.</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 coincidencias</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
</context>
<context>
    <name>tolva::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Firmas</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Apariencia:</translation>
    </message>
    <message>
        <source>Open documents at:</source>
        <translation>Abrir documentos a:</translation>
    </message>
    <message>
        <source>Page layout:</source>
        <translation>Disposición de páginas:</translation>
    </message>
    <message>
        <source>Show the Welcome window when Tolva opens</source>
        <translation>Mostrar la ventana de bienvenida al abrir Tolva</translation>
    </message>
    <message>
        <source>Same as the system (%1)</source>
        <translation>Igual que el sistema (%1)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Tolva will use %1 the next time it opens.</source>
        <translation>Tolva usará %1 la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nombre del autor:</translation>
    </message>
    <message>
        <source>Shown with your comments and highlights in other PDF apps.</source>
        <translation>Se muestra con sus comentarios y resaltados en otras aplicaciones de PDF.</translation>
    </message>
    <message>
        <source>Starting color:</source>
        <translation>Color inicial:</translation>
    </message>
    <message>
        <source>No saved signatures yet.</source>
        <translation>Aún no hay firmas guardadas.</translation>
    </message>
    <message>
        <source>Signatures are kept in Tolva&apos;s private folder on this computer, never inside your documents until you place one.</source>
        <translation>Las firmas se guardan en la carpeta privada de Tolva en este ordenador, nunca dentro de sus documentos hasta que coloque una.</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>Nueva firma…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Ask and Summarize with a language model on this computer</source>
        <translation>Preguntar y resumir con un modelo de lenguaje en este ordenador</translation>
    </message>
    <message>
        <source>Runs on this computer with a language model server of your own. Tolva never uploads your documents, and has no account, analytics or tracking.</source>
        <translation>Se ejecuta en este ordenador con un servidor de modelos de lenguaje propio. Tolva nunca sube sus documentos y no tiene cuentas, análisis ni rastreo.</translation>
    </message>
</context>
<context>
    <name>tolva::SignBar</name>
    <message>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Marca de verificación</translation>
    </message>
    <message>
        <source>Cross Mark</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Click a field to fill it, or pick something to place</source>
        <translation>Haga clic en un campo para rellenarlo o elija algo para colocar</translation>
    </message>
    <message>
        <source>Click where you want to sign</source>
        <translation>Haga clic donde quiera firmar</translation>
    </message>
    <message>
        <source>Click to type on the page</source>
        <translation>Haga clic para escribir en la página</translation>
    </message>
    <message>
        <source>Click to add today&apos;s date</source>
        <translation>Haga clic para añadir la fecha de hoy</translation>
    </message>
    <message>
        <source>Click to place the mark</source>
        <translation>Haga clic para colocar la marca</translation>
    </message>
    <message>
        <source>No saved signatures</source>
        <translation>No hay firmas guardadas</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Delete Signature</source>
        <translation>Eliminar firma</translation>
    </message>
    <message>
        <source>Signature %1</source>
        <translation>Firma %1</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>Nueva firma…</translation>
    </message>
</context>
<context>
    <name>tolva::SignatureCaptureSheet</name>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>New Signature</source>
        <translation>Nueva firma</translation>
    </message>
    <message>
        <source>Black Ink</source>
        <translation>Tinta negra</translation>
    </message>
    <message>
        <source>Blue Ink</source>
        <translation>Tinta azul</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>Guardar firma</translation>
    </message>
    <message>
        <source>Sign here with your trackpad or mouse</source>
        <translation>Firme aquí con el panel táctil o el ratón</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>A photo of your signature on white paper works best.</source>
        <translation>Una foto de su firma sobre papel blanco es lo que mejor funciona.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>The signature could not be made.</source>
        <translation>No se ha podido crear la firma.</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>No se ha podido guardar la firma.</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Elegir imagen</translation>
    </message>
</context>
<context>
    <name>tolva::SignaturePad</name>
    <message>
        <source>Signature pad</source>
        <translation>Panel de firma</translation>
    </message>
</context>
<context>
    <name>tolva::ThumbnailList</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Borrar menú</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Markup Tool</source>
        <translation>Herramienta de marcado</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Páginas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaPDFView</name>
    <message>
        <source>Type here</source>
        <translation>Escriba aquí</translation>
    </message>
</context>
<context>
    <name>tolva::UndoManager</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
</context>
<context>
    <name>tolva::WelcomeView</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Change the real text of any PDF. Lines reflow, fonts match.</source>
        <translation>Cambie el texto real de cualquier PDF. Las líneas se reajustan y las fuentes coinciden.</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>Highlight, underline, draw, comment.</source>
        <translation>Resalte, subraye, dibuje, comente.</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>Rellenar y firmar</translation>
    </message>
    <message>
        <source>Fill forms and sign in seconds.</source>
        <translation>Rellene formularios y firme en segundos.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Reorder, rotate, insert, merge, extract.</source>
        <translation>Reordene, gire, inserte, combine, extraiga.</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>Censurar</translation>
    </message>
    <message>
        <source>Remove text for good, then verify it&apos;s gone.</source>
        <translation>Elimine texto para siempre y compruebe que ha desaparecido.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Summaries and answers on this computer, with page citations.</source>
        <translation>Resúmenes y respuestas en este ordenador, con citas de página.</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Bienvenida a Tolva</translation>
    </message>
    <message>
        <source>Edit, sign and protect PDFs. Privately.</source>
        <translation>Edite, firme y proteja sus PDF. En privado.</translation>
    </message>
    <message>
        <source>Open a PDF…</source>
        <translation>Abrir un PDF…</translation>
    </message>
    <message>
        <source>New Blank PDF</source>
        <translation>Nuevo PDF en blanco</translation>
    </message>
    <message>
        <source>Show at launch</source>
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Lo que puede hacer</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
</context>
</TS>
