<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnnotationList</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Match System</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>BesidePages</name>
    <message>
        <source>Removed from a bookmark</source>
        <translation>Supprimé d’un signet</translation>
    </message>
    <message>
        <source>Removed from the bookmark “%1”</source>
        <translation>Supprimé du signet «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Removed an annotation</source>
        <translation>Annotation supprimée</translation>
    </message>
    <message>
        <source>Removed from an annotation</source>
        <translation>Supprimé d’une annotation</translation>
    </message>
    <message>
        <source>Removed from a form field</source>
        <translation>Supprimé d’un champ de formulaire</translation>
    </message>
    <message>
        <source>Removed from the document details</source>
        <translation>Supprimé des informations du document</translation>
    </message>
    <message>
        <source>Removed from the XMP metadata</source>
        <translation>Supprimé des métadonnées XMP</translation>
    </message>
    <message>
        <source>Removed from the alternate text of the structure tree</source>
        <translation>Supprimé du texte de remplacement de l’arbre de structure</translation>
    </message>
    <message>
        <source>Removed from the name of a destination, now “%1”</source>
        <translation>Supprimé du nom d’une destination, désormais «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Removed an attached file</source>
        <translation>Fichier joint supprimé</translation>
    </message>
    <message>
        <source>Removed the attached file “%1”</source>
        <translation>Fichier joint «&#xa0;%1&#xa0;» supprimé</translation>
    </message>
    <message>
        <source>Removed from the target of a link or action</source>
        <translation>Supprimé de la cible d’un lien ou d’une action</translation>
    </message>
    <message>
        <source>Removed the XFA version of the form (its fields stay)</source>
        <translation>Version XFA du formulaire supprimée (ses champs restent)</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Recognize Text…</source>
        <translation>Reconnaître le texte…</translation>
    </message>
    <message>
        <source>Compare With…</source>
        <translation>Comparer avec…</translation>
    </message>
    <message>
        <source>Reduce File Size…</source>
        <translation>Réduire la taille du fichier…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Afficher l’inspecteur</translation>
    </message>
    <message>
        <source>Ask This Document</source>
        <translation>Interroger ce document</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Highlight Selection</source>
        <translation>Surligner la sélection</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Bienvenue dans Tolva</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Aide de Tolva</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
</context>
<context>
    <name>CompareJob</name>
    <message>
        <source>That file couldn’t be opened as a PDF.</source>
        <translation>Ce fichier n’a pas pu être ouvert comme PDF.</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>These documents differ too much to compare word by word.</source>
        <translation>Ces documents diffèrent trop pour être comparés mot à mot.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Identical Text</source>
        <translation>Texte identique</translation>
    </message>
    <message>
        <source>The words match. Layout or images may still differ.</source>
        <translation>Les mots concordent. La mise en page ou les images peuvent encore différer.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Page %1 → %2</source>
        <translation>Page %1 → %2</translation>
    </message>
    <message>
        <source>No differences in the text</source>
        <translation>Aucune différence dans le texte</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n modification</numerusform>
            <numerusform>%n modifications</numerusform>
        </translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Ce document</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Comparing with “%1”…</source>
        <translation>Comparaison avec «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Choose the PDF to compare with this one.</source>
        <translation>Choisissez le PDF à comparer avec celui-ci.</translation>
    </message>
</context>
<context>
    <name>CompressPDFIntent</name>
    <message>
        <source>Reduce PDF File Size</source>
        <translation>Réduire la taille du PDF</translation>
    </message>
</context>
<context>
    <name>CompressionLevel</name>
    <message>
        <source>High Quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Le plus petit</translation>
    </message>
</context>
<context>
    <name>DefaultZoom</name>
    <message>
        <source>Fit width, up to 125%</source>
        <translation>Largeur de la page, jusqu’à 125&#xa0;%</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Largeur de la page</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to “%1”?</source>
        <translation>Voulez-vous enregistrer les modifications apportées à «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>Appliquer les caviardages</translation>
    </message>
    <message numerus="yes">
        <source>%n marks aren’t applied yet.</source>
        <translation>
            <numerusform>%n marque n’est pas encore appliquée.</numerusform>
            <numerusform>%n marques ne sont pas encore appliquées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. Closing drops them, and the file keeps everything under them.</source>
        <translation>Les marques ne masquent qu’à l’écran ce qui se trouve dessous. La fermeture les abandonne, et le fichier garde tout ce qui est dessous.</translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. A file saved without applying them still holds everything under them.</source>
        <translation>Les marques ne masquent qu’à l’écran ce qui se trouve dessous. Un fichier enregistré sans les appliquer contient toujours tout ce qui est dessous.</translation>
    </message>
    <message>
        <source>Save Without Applying</source>
        <translation>Enregistrer sans appliquer</translation>
    </message>
    <message>
        <source>Close Without Applying</source>
        <translation>Fermer sans appliquer</translation>
    </message>
    <message>
        <source>The file “%1” has been changed by another application.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été modifié par une autre application.</translation>
    </message>
    <message>
        <source>Saving replaces the other application’s version with yours. Save anyway?</source>
        <translation>L’enregistrement remplace la version de l’autre application par la vôtre. Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>DocumentFileError</name>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert, car il n’existe pas.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert, car vous n’avez pas l’autorisation de le lire.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t in the correct format.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert, car son format n’est pas correct.</translation>
    </message>
    <message>
        <source>The document couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>Le document n’a pas pu être enregistré, car il n’a pas pu être écrit en PDF.</translation>
    </message>
    <message>
        <source>The document “%1” couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>Le document «&#xa0;%1&#xa0;» n’a pas pu être enregistré, car il n’a pas pu être écrit en PDF.</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>Vous n’avez pas l’autorisation d’enregistrer le fichier «&#xa0;%1&#xa0;» dans le dossier «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the volume is read only.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré, car le volume est en lecture seule.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because there isn’t enough space.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré, car l’espace disponible est insuffisant.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré, car le dossier «&#xa0;%2&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved: it couldn’t be written without earlier versions of what was redacted.</source>
        <translation>Le document «&#xa0;%1&#xa0;» n’a pas été enregistré&#xa0;: il n’a pas pu être écrit sans les versions antérieures de ce qui a été caviardé.</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved because Tolva still found %2.</source>
        <translation>Le document «&#xa0;%1&#xa0;» n’a pas été enregistré, car Tolva a encore trouvé %2.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved (%2).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré (%2).</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is damaged.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert, car il est endommagé.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is locked with a password.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert, car il est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because reading it takes too long.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert, car sa lecture prend trop de temps.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because Tolva couldn’t check it safely.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert, car Tolva n’a pas pu le vérifier en toute sécurité.</translation>
    </message>
</context>
<context>
    <name>ExtractPagesIntent</name>
    <message>
        <source>Extract PDF Pages</source>
        <translation>Extraire des pages PDF</translation>
    </message>
</context>
<context>
    <name>InkColor</name>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>InspectorTab</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Interroger</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligner</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barrer</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
</context>
<context>
    <name>MergePDFsIntent</name>
    <message>
        <source>Merge PDFs</source>
        <translation>Fusionner des PDF</translation>
    </message>
</context>
<context>
    <name>OCRJob</name>
    <message>
        <source>Text recognition failed on this page.</source>
        <translation>La reconnaissance du texte a échoué sur cette page.</translation>
    </message>
</context>
<context>
    <name>PDFDocument</name>
    <message>
        <source>This PDF is locked with a password.</source>
        <translation>Ce PDF est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>The file isn’t a PDF Tolva can read.</source>
        <translation>Ce fichier n’est pas un PDF que Tolva peut lire.</translation>
    </message>
    <message>
        <source>This PDF is damaged and can’t be opened.</source>
        <translation>Ce PDF est endommagé et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>That password didn’t open the PDF.</source>
        <translation>Ce mot de passe n’a pas ouvert le PDF.</translation>
    </message>
    <message>
        <source>This PDF takes too long to read and wasn’t opened.</source>
        <translation>La lecture de ce PDF prend trop de temps&#xa0;; il n’a pas été ouvert.</translation>
    </message>
    <message>
        <source>This PDF couldn’t be checked safely and wasn’t opened.</source>
        <translation>Ce PDF n’a pas pu être vérifié en toute sécurité et n’a pas été ouvert.</translation>
    </message>
</context>
<context>
    <name>PDFOperations</name>
    <message>
        <source>“%1” isn’t a PDF Tolva can read.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un PDF que Tolva peut lire.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a page range Tolva understands. Try something like 1-3, 5.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une plage de pages que Tolva comprend. Essayez par exemple 1-3, 5.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Redaction couldn&apos;t be verified; text remained: %1</source>
        <translation>Le caviardage n’a pas pu être vérifié&#xa0;; du texte subsiste&#xa0;: %1</translation>
    </message>
    <message>
        <source>There were no pages to work with.</source>
        <translation>Il n’y avait aucune page à traiter.</translation>
    </message>
    <message>
        <source>“%1” is locked with a password.</source>
        <translation>«&#xa0;%1&#xa0;» est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>a file that couldn&apos;t be written without earlier versions of what was removed</source>
        <translation>un fichier qui n’a pas pu être écrit sans les versions antérieures de ce qui a été supprimé</translation>
    </message>
    <message numerus="yes">
        <source>“%1” goes past the last page: the document has %n pages.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» va au-delà de la dernière page&#xa0;: le document a %n page.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» va au-delà de la dernière page&#xa0;: le document a %n pages.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageCommands</name>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Extract Pages</source>
        <translation>Extraire les pages</translation>
    </message>
    <message>
        <source>Extract Page…</source>
        <translation>Extraire la page…</translation>
    </message>
    <message numerus="yes">
        <source>Extract %n Pages…</source>
        <translation>
            <numerusform>Extraire %n page…</numerusform>
            <numerusform>Extraire %n pages…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Pages</source>
        <translation>
            <numerusform>Supprimer %n page</numerusform>
            <numerusform>Supprimer %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted Pages.pdf</source>
        <translation>Pages extraites.pdf</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Faire pivoter à droite</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Insérer une page vierge</translation>
    </message>
    <message>
        <source>Insert from File…</source>
        <translation>Insérer depuis un fichier…</translation>
    </message>
    <message>
        <source>Choose PDFs to insert after page %1.</source>
        <translation>Choisissez les PDF à insérer après la page %1.</translation>
    </message>
    <message>
        <source>The file couldn’t be saved.</source>
        <translation>Le fichier n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>PageEdits</name>
    <message>
        <source>locked with a password</source>
        <translation>protégé par un mot de passe</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>not a PDF</source>
        <translation>pas un PDF</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>«&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>Not inserted: %1.</source>
        <translation>Non inséré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Compressed: %1 → %2</source>
        <translation>Compressé&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>too slow to read</source>
        <translation>trop long à lire</translation>
    </message>
    <message>
        <source>couldn’t be checked</source>
        <translation>n’a pas pu être vérifié</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Continuous scroll</source>
        <translation>Défilement continu</translation>
    </message>
    <message>
        <source>Two pages side by side</source>
        <translation>Deux pages côte à côte</translation>
    </message>
    <message>
        <source>One page at a time</source>
        <translation>Une page à la fois</translation>
    </message>
</context>
<context>
    <name>PageThumbnail</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>PersonalDataKind</name>
    <message>
        <source>Email Addresses</source>
        <translation>Adresses e-mail</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>Numéros de téléphone</translation>
    </message>
    <message>
        <source>Card Numbers</source>
        <translation>Numéros de carte</translation>
    </message>
    <message>
        <source>Social Security Numbers</source>
        <translation>Numéros de sécurité sociale</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
</context>
<context>
    <name>RecognizeTextIntent</name>
    <message>
        <source>Make PDF Searchable</source>
        <translation>Rendre le PDF consultable</translation>
    </message>
</context>
<context>
    <name>RedactPDFIntent</name>
    <message>
        <source>Redact PDF</source>
        <translation>Caviarder le PDF</translation>
    </message>
</context>
<context>
    <name>RedactedCopy</name>
    <message>
        <source>a copy that couldn’t be read again</source>
        <translation>une copie qui n’a pas pu être relue</translation>
    </message>
    <message>
        <source>page %1, which couldn’t be read</source>
        <translation>la page %1, qui n’a pas pu être lue</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved: the document couldn’t be written without earlier versions of its content.</source>
        <translation>La copie caviardée n’a pas été enregistrée&#xa0;: le document n’a pas pu être écrit sans les versions antérieures de son contenu.</translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved because Tolva still found %1.</source>
        <translation>La copie caviardée n’a pas été enregistrée, car Tolva a encore trouvé %1.</translation>
    </message>
</context>
<context>
    <name>RedactionModel</name>
    <message>
        <source>Mark Area</source>
        <translation>Marquer une zone</translation>
    </message>
    <message>
        <source>Mark Text</source>
        <translation>Marquer du texte</translation>
    </message>
    <message>
        <source>A marked page is no longer in the document.</source>
        <translation>Une page marquée ne fait plus partie du document.</translation>
    </message>
    <message>
        <source>A redacted page couldn&apos;t be read back.</source>
        <translation>Une page caviardée n’a pas pu être relue.</translation>
    </message>
    <message>
        <source>The document couldn&apos;t be re-read for verification.</source>
        <translation>Le document n’a pas pu être relu pour la vérification.</translation>
    </message>
</context>
<context>
    <name>RedactionPattern</name>
    <message>
        <source>Email addresses</source>
        <translation>Adresses e-mail</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Numéros de téléphone</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Numéros de carte</translation>
    </message>
    <message>
        <source>US Social Security numbers</source>
        <translation>Numéros de sécurité sociale américains</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
</context>
<context>
    <name>RedactionTraces</name>
    <message>
        <source>the bookmark “%1”</source>
        <translation>le signet «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>an annotation</source>
        <translation>une annotation</translation>
    </message>
    <message>
        <source>a form field</source>
        <translation>un champ de formulaire</translation>
    </message>
    <message>
        <source>the document details</source>
        <translation>les informations du document</translation>
    </message>
    <message>
        <source>the XMP metadata</source>
        <translation>les métadonnées XMP</translation>
    </message>
    <message>
        <source>an attached file</source>
        <translation>un fichier joint</translation>
    </message>
    <message>
        <source>the attached file “%1”</source>
        <translation>le fichier joint «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the alternate text of the structure tree</source>
        <translation>le texte de remplacement de l’arbre de structure</translation>
    </message>
    <message>
        <source>the name of a destination</source>
        <translation>le nom d’une destination</translation>
    </message>
    <message>
        <source>the target of a link or action</source>
        <translation>la cible d’un lien ou d’une action</translation>
    </message>
    <message>
        <source>“%1” in %2</source>
        <translation>«&#xa0;%1&#xa0;» dans %2</translation>
    </message>
    <message>
        <source>“%1” on page %2</source>
        <translation>«&#xa0;%1&#xa0;» à la page %2</translation>
    </message>
    <message>
        <source>the name of a form field</source>
        <translation>le nom d’un champ de formulaire</translation>
    </message>
    <message>
        <source>the XFA form</source>
        <translation>le formulaire XFA</translation>
    </message>
    <message>
        <source>A group of objects on page %1 draws itself and couldn&apos;t be redacted.</source>
        <translation>Un groupe d’objets de la page %1 se dessine lui-même et n’a pas pu être caviardé.</translation>
    </message>
    <message>
        <source>A group of objects on page %1 is nested more than 32 deep and couldn&apos;t be redacted.</source>
        <translation>Un groupe d’objets de la page %1 est imbriqué sur plus de 32 niveaux et n’a pas pu être caviardé.</translation>
    </message>
    <message>
        <source>An image under a mark on page %1 couldn&apos;t be cleared.</source>
        <translation>Une image sous une marque de la page %1 n’a pas pu être effacée.</translation>
    </message>
</context>
<context>
    <name>SearchResultsList</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
</context>
<context>
    <name>SidebarPane</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Table des matières</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
</context>
<context>
    <name>SignatureAnnotation</name>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
</context>
<context>
    <name>SignatureStore</name>
    <message>
        <source>The signature folder could not be created: %1</source>
        <translation>Le dossier des signatures n’a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved: %1</source>
        <translation>La signature n’a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>La signature n’a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>UndoAction</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>Supprimer le paragraphe</translation>
    </message>
    <message>
        <source>Move Paragraph</source>
        <translation>Déplacer le paragraphe</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Mark for Redaction</source>
        <translation>Marquer pour caviardage</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Démarquer</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>Appliquer les caviardages</translation>
    </message>
    <message>
        <source>Remove Metadata</source>
        <translation>Supprimer les métadonnées</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligner</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barrer</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Ajouter une annotation</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>Supprimer l’annotation</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Faire pivoter à droite</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Delete Pages</source>
        <translation>Supprimer les pages</translation>
    </message>
    <message>
        <source>Insert Pages</source>
        <translation>Insérer des pages</translation>
    </message>
    <message>
        <source>Move Pages</source>
        <translation>Déplacer les pages</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>Insérer une page</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Reconnaître le texte</translation>
    </message>
</context>
<context>
    <name>WorkMode</name>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>Remplir et signer</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>Caviarder</translation>
    </message>
</context>
<context>
    <name>tolva-cli</name>
    <message>
        <source>“%1” couldn&apos;t be read: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>Try “tolva-cli %1 --help”.</source>
        <translation>Essayez «&#xa0;tolva-cli %1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Name a PDF file.</source>
        <translation>Indiquez un fichier PDF.</translation>
    </message>
    <message>
        <source>Name the PDF files.</source>
        <translation>Indiquez les fichiers PDF.</translation>
    </message>
    <message>
        <source>Name one PDF file only (given: %1).</source>
        <translation>Indiquez un seul fichier PDF (donnés&#xa0;: %1).</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory for this file.</source>
        <translation>Il n’y avait pas assez de mémoire pour ce fichier.</translation>
    </message>
    <message>
        <source>“%1” is no quality; use high, balanced or smallest.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une qualité&#xa0;; utilisez high, balanced ou smallest.</translation>
    </message>
    <message>
        <source>It couldn&apos;t be made smaller; the copy is the same as the file.</source>
        <translation>Le fichier n’a pas pu être réduit&#xa0;; la copie est identique au fichier.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pages</source>
        <translation>
            <numerusform>%1&#xa0;: %2 sur %n page</numerusform>
            <numerusform>%1&#xa0;: %2 sur %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no kind of personal data; use email, phone, card, ssn or date.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un type de données personnelles&#xa0;; utilisez email, phone, card, ssn ou date.</translation>
    </message>
    <message>
        <source>--keep-metadata and --metadata-only exclude each other.</source>
        <translation>--keep-metadata et --metadata-only s’excluent mutuellement.</translation>
    </message>
    <message>
        <source>--metadata-only takes no phrase and no personal data.</source>
        <translation>--metadata-only n’accepte ni expression ni données personnelles.</translation>
    </message>
    <message>
        <source>Name a phrase (--phrase) or personal data (--personal-data), or give --metadata-only.</source>
        <translation>Indiquez une expression (--phrase) ou des données personnelles (--personal-data), ou donnez --metadata-only.</translation>
    </message>
    <message>
        <source>Nothing matched; no text was removed.</source>
        <translation>Aucune correspondance&#xa0;; aucun texte n’a été supprimé.</translation>
    </message>
    <message>
        <source>Matches removed: %1.</source>
        <translation>Correspondances supprimées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be written: %2</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The folder of %1 doesn&apos;t exist.</source>
        <translation>Le dossier de %1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is one of the files to read; Tolva never writes over them.</source>
        <translation>%1 fait partie des fichiers à lire&#xa0;; Tolva ne les écrase jamais.</translation>
    </message>
    <message>
        <source>%1 exists already; add --force to replace it.</source>
        <translation>%1 existe déjà&#xa0;; ajoutez --force pour le remplacer.</translation>
    </message>
    <message>
        <source>No language data “%1” is installed (installed: %2).</source>
        <translation>Aucune donnée de langue «&#xa0;%1&#xa0;» n’est installée (installées&#xa0;: %2).</translation>
    </message>
    <message>
        <source>No page looked scanned; no text was added.</source>
        <translation>Aucune page ne semblait numérisée&#xa0;; aucun texte n’a été ajouté.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationInspector</name>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>Supprimer l’annotation</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationList</name>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>No Annotations</source>
        <translation>Aucune annotation</translation>
    </message>
    <message>
        <source>Highlights, notes and drawings you add appear here.</source>
        <translation>Les surlignages, notes et dessins que vous ajoutez apparaissent ici.</translation>
    </message>
</context>
<context>
    <name>tolva::ApplyRedactionsSheet</name>
    <message>
        <source>Apply Redactions</source>
        <translation>Appliquer les caviardages</translation>
    </message>
    <message>
        <source>Text, image pixels and shapes under the marks are removed from the file, not just covered.</source>
        <translation>Le texte, les pixels d’image et les formes sous les marques sont supprimés du fichier, pas seulement masqués.</translation>
    </message>
    <message>
        <source>Also remove document details (title, author, subject, keywords)</source>
        <translation>Supprimer aussi les informations du document (titre, auteur, sujet, mots-clés)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n redactions?</source>
        <extracomment>The number of marks about to be applied.</extracomment>
        <translation>
            <numerusform>Appliquer %n caviardage&#xa0;?</numerusform>
            <numerusform>Appliquer %n caviardages&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::AssistantPanel</name>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Open this address outside Tolva?</source>
        <translation>Ouvrir cette adresse en dehors de Tolva ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Résumer</translation>
    </message>
    <message>
        <source>Key dates, names and amounts</source>
        <translation>Dates, noms et montants clés</translation>
    </message>
    <message>
        <source>Explain the selected text</source>
        <translation>Expliquer le texte sélectionné</translation>
    </message>
    <message>
        <source>Translate the selected text</source>
        <translation>Traduire le texte sélectionné</translation>
    </message>
    <message>
        <source>Ask about this document</source>
        <translation>Poser une question sur ce document</translation>
    </message>
    <message>
        <source>Ask Is Unavailable</source>
        <translation>Interroger n’est pas disponible</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>Interroger ce document</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and point to the pages they&apos;re based on. Nothing is uploaded.</source>
        <translation>Les réponses viennent d’un modèle de langage qui s’exécute sur cet ordinateur et renvoient aux pages sur lesquelles elles s’appuient. Rien n’est envoyé en ligne.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Interroger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Clear Conversation</source>
        <translation>Effacer la conversation</translation>
    </message>
</context>
<context>
    <name>tolva::CompressSheet</name>
    <message>
        <source>Save as Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reduce File Size</source>
        <translation>Réduire la taille du fichier</translation>
    </message>
    <message>
        <source>Downsamples oversized images. Text, vector art and annotations stay exactly as they are.</source>
        <translation>Réduit les images surdimensionnées. Le texte, les dessins vectoriels et les annotations restent exactement tels quels.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Mesure…</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save as Copy…</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message>
        <source>Compress This Document</source>
        <translation>Compresser ce document</translation>
    </message>
    <message>
        <source>Images up to 220 dpi. Prints well.</source>
        <translation>Images jusqu’à 220 ppp. S’imprime bien.</translation>
    </message>
    <message>
        <source>Images up to 150 dpi. Reads well on any screen.</source>
        <translation>Images jusqu’à 150 ppp. Se lit bien sur tout écran.</translation>
    </message>
    <message>
        <source>Images up to 96 dpi. For email and uploads.</source>
        <translation>Images jusqu’à 96 ppp. Pour l’e-mail et les envois.</translation>
    </message>
    <message>
        <source>Already compact</source>
        <translation>Déjà compact</translation>
    </message>
    <message>
        <source>%1% smaller</source>
        <extracomment>How much smaller the compressed copy is, in percent.</extracomment>
        <translation>%1&#xa0;% plus petit</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compressé</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentAssistant</name>
    <message>
        <source>Explain: “%1%2”</source>
        <translation>Expliquer&#xa0;: «&#xa0;%1%2&#xa0;»</translation>
    </message>
    <message>
        <source>Translate to %1: “%2%3”</source>
        <translation>Traduire (%1)&#xa0;: «&#xa0;%2%3&#xa0;»</translation>
    </message>
    <message>
        <source>Summarize this document</source>
        <translation>Résumer ce document</translation>
    </message>
    <message>
        <source>This document has no text to read. If it is a scan, use Recognize Text first.</source>
        <translation>Ce document n’a pas de texte à lire. S’il s’agit d’une numérisation, utilisez d’abord Reconnaître le texte.</translation>
    </message>
    <message>
        <source>That was too much text for the on-device model. Try a narrower question.</source>
        <translation>C’était trop de texte pour le modèle local. Essayez une question plus précise.</translation>
    </message>
    <message>
        <source>The on-device model declined to answer this.</source>
        <translation>Le modèle local a refusé de répondre à cela.</translation>
    </message>
    <message>
        <source>The answer was cut off here: it reached the most the model can write at once.</source>
        <translation>La réponse a été coupée ici&#xa0;: elle a atteint le maximum que le modèle peut écrire d’un coup.</translation>
    </message>
    <message>
        <source>The model thought about this but wrote no answer. Try again, or ask a narrower question.</source>
        <translation>Le modèle a réfléchi à la question mais n’a écrit aucune réponse. Réessayez, ou posez une question plus précise.</translation>
    </message>
    <message>
        <source>Couldn&apos;t get an answer: %1</source>
        <translation>Impossible d’obtenir une réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading pages %1–%2 (%3 of %4)…</source>
        <translation>Lecture des pages %1–%2 (%3 sur %4)…</translation>
    </message>
    <message>
        <source>Looking for a language model server on this computer…</source>
        <translation>Recherche d’un serveur de modèle de langage sur cet ordinateur…</translation>
    </message>
    <message>
        <source>Ask is turned off. Turn it on in Settings to ask questions about this document.</source>
        <translation>Interroger est désactivé. Activez-le dans les Paramètres pour poser des questions sur ce document.</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer, so that nothing leaves it. Change the server address in Settings to a local one, such as http://127.0.0.1:11434.</source>
        <translation>Interroger n’utilise qu’un serveur de modèle de langage sur cet ordinateur, pour que rien n’en sorte. Dans les Paramètres, remplacez l’adresse du serveur par une adresse locale, par exemple http://127.0.0.1:11434.</translation>
    </message>
    <message>
        <source>The language model server address in Settings can&apos;t be read. Enter one such as http://127.0.0.1:11434, or leave it empty to look on the usual ports.</source>
        <translation>L’adresse du serveur de modèle de langage indiquée dans les Paramètres est illisible. Saisissez-en une comme http://127.0.0.1:11434, ou laissez-la vide pour chercher sur les ports habituels.</translation>
    </message>
    <message>
        <source>No language model server is running on this computer. Start one, such as Ollama (ollama serve) or llama.cpp&apos;s llama-server, then try again.</source>
        <translation>Aucun serveur de modèle de langage ne tourne sur cet ordinateur. Lancez-en un, par exemple Ollama (ollama serve) ou le llama-server de llama.cpp, puis réessayez.</translation>
    </message>
    <message>
        <source>No language model server answers at %1. Start it, then try again.</source>
        <translation>Aucun serveur de modèle de langage ne répond à %1. Lancez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>The language model server at %1 has no model yet. Download one (with Ollama: ollama pull llama3.2), then try again.</source>
        <translation>Le serveur de modèle de langage à %1 n’a encore aucun modèle. Téléchargez-en un (avec Ollama&#xa0;: ollama pull llama3.2), puis réessayez.</translation>
    </message>
    <message>
        <source>The model “%1” isn&apos;t on the language model server at %2. Download it, or choose another model in Settings, then try again.</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» n’est pas sur le serveur de modèle de langage à %2. Téléchargez-le, ou choisissez un autre modèle dans les Paramètres, puis réessayez.</translation>
    </message>
    <message>
        <source>The language model is still loading. Try again in a moment.</source>
        <translation>Le modèle de langage est encore en cours de chargement. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used right now.</source>
        <translation>Le serveur de modèle de langage à %1 ne peut pas être utilisé pour le moment.</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used: %2</source>
        <translation>Le serveur de modèle de langage à %1 ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentController</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Sans titre %1</translation>
    </message>
    <message>
        <source>“%1” is open in another window.</source>
        <translation>«&#xa0;%1&#xa0;» est ouvert dans une autre fenêtre.</translation>
    </message>
    <message>
        <source>Close that window first, or save under another name.</source>
        <translation>Fermez d’abord cette fenêtre, ou enregistrez sous un autre nom.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentInfo</name>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Created with</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>PDF version</source>
        <translation>Version PDF</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Chiffré</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Navigateur web</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentSession</name>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Show or hide the inspector</source>
        <translation>Afficher ou masquer l’inspecteur</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentWindow</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>tolva::EditHint</name>
    <message>
        <source>Click a paragraph to edit it, drag to move it, or click empty space to add text</source>
        <translation>Cliquez sur un paragraphe pour le modifier, faites-le glisser pour le déplacer, ou cliquez dans un espace vide pour ajouter du texte</translation>
    </message>
    <message>
        <source>Ctrl+Return or click outside to apply · Esc to cancel</source>
        <translation>Ctrl+Entrée ou clic à l’extérieur pour appliquer · Échap pour annuler</translation>
    </message>
</context>
<context>
    <name>tolva::FindAndMark</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>Rechercher et marquer</translation>
    </message>
    <message>
        <source>Word or phrase</source>
        <translation>Mot ou expression</translation>
    </message>
    <message>
        <source>Also find</source>
        <translation>Trouver aussi</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Tout marquer</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n</source>
        <extracomment>How many occurrences Find &amp; Mark found and marked.</extracomment>
        <translation>
            <numerusform>%n marqué</numerusform>
            <numerusform>%n marqués</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Rien trouvé</translation>
    </message>
</context>
<context>
    <name>tolva::HelpView</name>
    <message>
        <source>Edit text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Choose Edit in the toolbar (%1).</source>
        <translation>Choisissez Modification dans la barre d’outils (%1).</translation>
    </message>
    <message>
        <source>Hover a paragraph to see its outline, then click to change it. Lines reflow inside the paragraph.</source>
        <translation>Survolez un paragraphe pour voir son contour, puis cliquez pour le modifier. Les lignes se réorganisent dans le paragraphe.</translation>
    </message>
    <message>
        <source>Drag a paragraph to move it. Click empty space to add new text there.</source>
        <translation>Faites glisser un paragraphe pour le déplacer. Cliquez dans un espace vide pour y ajouter du texte.</translation>
    </message>
    <message>
        <source>Press %1 or click outside to apply, %2 to cancel. Clear a paragraph completely to delete it.</source>
        <translation>Appuyez sur %1 ou cliquez à l’extérieur pour appliquer, sur %2 pour annuler. Videz entièrement un paragraphe pour le supprimer.</translation>
    </message>
    <message>
        <source>If the document&apos;s font lacks a letter you type, Tolva uses the closest font on your computer for that word and tells you.</source>
        <translation>S’il manque à la police du document une lettre que vous tapez, Tolva utilise pour ce mot la police la plus proche de votre ordinateur et vous le signale.</translation>
    </message>
    <message>
        <source>Highlight and comment</source>
        <translation>Surligner et commenter</translation>
    </message>
    <message>
        <source>Choose Markup (%1), pick a tool and a color in the floating bar.</source>
        <translation>Choisissez Annotation (%1), puis un outil et une couleur dans la barre flottante.</translation>
    </message>
    <message>
        <source>Highlight, underline and strikethrough work on selected text; the other tools draw on the page.</source>
        <translation>Surligner, souligner et barrer agissent sur le texte sélectionné&#xa0;; les autres outils dessinent sur la page.</translation>
    </message>
    <message>
        <source>Click any markup to select it: drag to move, drag the corner dot to resize, %1 to delete.</source>
        <translation>Cliquez sur une annotation pour la sélectionner&#xa0;: faites-la glisser pour la déplacer, tirez le point d’angle pour la redimensionner, %1 pour la supprimer.</translation>
    </message>
    <message>
        <source>Edit a note&apos;s text or color in the inspector (%1).</source>
        <translation>Modifiez le texte ou la couleur d’une note dans l’inspecteur (%1).</translation>
    </message>
    <message>
        <source>Fill forms and sign</source>
        <translation>Remplir des formulaires et signer</translation>
    </message>
    <message>
        <source>Form fields can be filled in any mode: click a field and type.</source>
        <translation>Les champs de formulaire se remplissent dans n’importe quel mode&#xa0;: cliquez sur un champ et tapez.</translation>
    </message>
    <message>
        <source>Choose Fill &amp; Sign (%1), then Sign. Draw, type or import your signature once; Tolva remembers it.</source>
        <translation>Choisissez Remplir et signer (%1), puis Signer. Dessinez, tapez ou importez votre signature une fois&#xa0;; Tolva s’en souvient.</translation>
    </message>
    <message>
        <source>Click where the signature goes, then drag or resize it. Add text, today&apos;s date, ✓ or ✗ the same way.</source>
        <translation>Cliquez là où va la signature, puis déplacez-la ou redimensionnez-la. Ajoutez du texte, la date du jour, ✓ ou ✗ de la même façon.</translation>
    </message>
    <message>
        <source>Organize pages</source>
        <translation>Organiser les pages</translation>
    </message>
    <message>
        <source>Choose Pages (%1) to see every page.</source>
        <translation>Choisissez Pages (%1) pour voir toutes les pages.</translation>
    </message>
    <message>
        <source>Click, Ctrl-click or Shift-click to select. Drag to reorder. Drop PDFs from the file manager to add them.</source>
        <translation>Cliquez, Ctrl+clic ou Maj+clic pour sélectionner. Faites glisser pour réordonner. Déposez des PDF depuis le gestionnaire de fichiers pour les ajouter.</translation>
    </message>
    <message>
        <source>Rotate, delete, insert a blank page or extract pages from the bar or the right-click menu.</source>
        <translation>Faites pivoter, supprimez, insérez une page blanche ou extrayez des pages depuis la barre ou le menu contextuel.</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>Caviarder</translation>
    </message>
    <message>
        <source>Choose Redact (%1). Select text or drag over any area to mark it; click a mark to unmark it.</source>
        <translation>Choisissez Caviarder (%1). Sélectionnez du texte ou faites glisser sur une zone pour la marquer&#xa0;; cliquez sur une marque pour la retirer.</translation>
    </message>
    <message>
        <source>Find &amp; Mark finds a phrase everywhere, plus emails, phone numbers, card numbers and more.</source>
        <translation>Rechercher et marquer trouve une expression partout, ainsi que les e-mails, numéros de téléphone, numéros de carte et plus encore.</translation>
    </message>
    <message>
        <source>Apply Redactions removes the text, image pixels and shapes under the marks from the file itself, then re-reads the pages to verify nothing is left.</source>
        <translation>Appliquer les caviardages supprime du fichier lui-même le texte, les pixels d’image et les formes sous les marques, puis relit les pages pour vérifier qu’il ne reste rien.</translation>
    </message>
    <message>
        <source>Share a fresh copy (Save Redacted Copy…): older versions of a file can still hold the original.</source>
        <translation>Partagez une copie neuve (Enregistrer une copie caviardée…)&#xa0;: les versions antérieures d’un fichier peuvent encore contenir l’original.</translation>
    </message>
    <message>
        <source>Ask and summarize</source>
        <translation>Interroger et résumer</translation>
    </message>
    <message>
        <source>Press %1 to open Ask. Summarize, ask a question, or explain or translate selected text.</source>
        <translation>Appuyez sur %1 pour ouvrir Interroger. Résumez, posez une question, ou faites expliquer ou traduire le texte sélectionné.</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and cite the pages they&apos;re based on; click a citation to go there.</source>
        <translation>Les réponses viennent d’un modèle de langage qui tourne sur cet ordinateur et citent les pages sur lesquelles elles s’appuient&#xa0;; cliquez sur une citation pour y aller.</translation>
    </message>
    <message>
        <source>Nothing is uploaded. You can turn Ask off in Settings.</source>
        <translation>Rien n’est envoyé en ligne. Vous pouvez désactiver Interroger dans les Paramètres.</translation>
    </message>
    <message>
        <source>Scans, size and comparing</source>
        <translation>Numérisations, taille et comparaison</translation>
    </message>
    <message>
        <source>Recognize Text (%1) makes scanned pages searchable and selectable without changing how they look.</source>
        <translation>Reconnaître le texte (%1) rend les pages numérisées consultables et sélectionnables sans changer leur aspect.</translation>
    </message>
    <message>
        <source>Reduce File Size (%1) shrinks oversized images and shows the real result before you commit.</source>
        <translation>Réduire la taille du fichier (%1) réduit les images surdimensionnées et montre le résultat réel avant que vous ne validiez.</translation>
    </message>
    <message>
        <source>Compare With… (%1) lists every changed word between two PDFs and highlights them side by side.</source>
        <translation>Comparer avec… (%1) liste chaque mot modifié entre deux PDF et les surligne côte à côte.</translation>
    </message>
    <message>
        <source>From the file manager&apos;s right-click menu, or with the command-line tool tolva-cli, Tolva can merge, extract pages, compress, make searchable and redact PDFs.</source>
        <translation>Depuis le menu contextuel du gestionnaire de fichiers, ou avec l’outil en ligne de commande tolva-cli, Tolva peut fusionner, extraire des pages, compresser, rendre consultables et caviarder des PDF.</translation>
    </message>
    <message>
        <source>Read · Markup · Edit · Fill &amp; Sign · Pages · Redact</source>
        <translation>Lecture · Annotation · Modification · Remplir et signer · Pages · Caviarder</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>Interroger ce document</translation>
    </message>
    <message>
        <source>Find · next · previous</source>
        <translation>Rechercher · suivant · précédent</translation>
    </message>
    <message>
        <source>Highlight the selection</source>
        <translation>Surligner la sélection</translation>
    </message>
    <message>
        <source>Zoom in · out · fit · actual size</source>
        <translation>Zoom avant · arrière · ajuster · taille réelle</translation>
    </message>
    <message>
        <source>Previous · next page</source>
        <translation>Page précédente · suivante</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Recognize text</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message>
        <source>Reduce file size</source>
        <translation>Réduire la taille du fichier</translation>
    </message>
    <message>
        <source>Compare with another PDF</source>
        <translation>Comparer avec un autre PDF</translation>
    </message>
    <message>
        <source>Apply a text edit · cancel</source>
        <translation>Appliquer une modification de texte · annuler</translation>
    </message>
    <message>
        <source>Delete the selected markup</source>
        <translation>Supprimer l’annotation sélectionnée</translation>
    </message>
    <message>
        <source>Welcome window</source>
        <translation>Fenêtre de bienvenue</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Aide de Tolva</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>tolva::Inspector</name>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
</context>
<context>
    <name>tolva::LocalModelRequest</name>
    <message>
        <source>The language model is gone.</source>
        <translation>Le modèle de langage n’est plus là.</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer.</source>
        <translation>Interroger n’utilise qu’un serveur de modèle de langage sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The language model server ended the answer before it was complete.</source>
        <translation>Le serveur de modèle de langage a terminé la réponse avant qu’elle soit complète.</translation>
    </message>
    <message>
        <source>The language model server reported an error: %1</source>
        <translation>Le serveur de modèle de langage a signalé une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The language model server asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>Le serveur de modèle de langage demande une clé d’API. Tolva ne conserve pas de clés&#xa0;: lancez le serveur sur cet ordinateur sans clé.</translation>
    </message>
    <message>
        <source>The language model server answered with HTTP status %1.</source>
        <translation>Le serveur de modèle de langage a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>No language model server answers at %1 any more.</source>
        <translation>Plus aucun serveur de modèle de langage ne répond à %1.</translation>
    </message>
    <message>
        <source>The language model server closed the connection before the answer was complete.</source>
        <translation>Le serveur de modèle de langage a fermé la connexion avant que la réponse soit complète.</translation>
    </message>
    <message>
        <source>The language model server stopped answering.</source>
        <translation>Le serveur de modèle de langage a cessé de répondre.</translation>
    </message>
    <message>
        <source>The language model server at %1 couldn&apos;t be reached.</source>
        <translation>Le serveur de modèle de langage à %1 n’a pas pu être joint.</translation>
    </message>
</context>
<context>
    <name>tolva::MarkupBar</name>
    <message>
        <source>Line width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A line width in points, in the markup bar&apos;s width menu.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Select text to mark it</source>
        <translation>Sélectionnez du texte pour l’annoter</translation>
    </message>
    <message>
        <source>Drag to draw</source>
        <translation>Faites glisser pour dessiner</translation>
    </message>
    <message>
        <source>Click to place a note</source>
        <translation>Cliquez pour placer une note</translation>
    </message>
    <message>
        <source>Click to place a text box</source>
        <translation>Cliquez pour placer une zone de texte</translation>
    </message>
    <message>
        <source>Drag to draw a shape</source>
        <translation>Faites glisser pour dessiner une forme</translation>
    </message>
</context>
<context>
    <name>tolva::MessageBubble</name>
    <message>
        <source>p. %1</source>
        <translation>p. %1</translation>
    </message>
</context>
<context>
    <name>tolva::ModePicker</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
</context>
<context>
    <name>tolva::ModelServerProbe</name>
    <message>
        <source>it doesn&apos;t answer like Ollama.</source>
        <translation>il ne répond pas comme Ollama.</translation>
    </message>
    <message>
        <source>it asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>il demande une clé d’API. Tolva ne conserve pas de clés&#xa0;: lancez le serveur sur cet ordinateur sans clé.</translation>
    </message>
    <message>
        <source>it answers neither like Ollama nor like an OpenAI-compatible server.</source>
        <translation>il ne répond ni comme Ollama ni comme un serveur compatible OpenAI.</translation>
    </message>
    <message>
        <source>it didn&apos;t list its models.</source>
        <translation>il n’a pas listé ses modèles.</translation>
    </message>
</context>
<context>
    <name>tolva::OCRSheet</name>
    <message>
        <source>Recognize Text</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message>
        <source>Makes scanned pages searchable and selectable. The page looks exactly the same; recognition runs on this computer.</source>
        <translation>Rend les pages numérisées consultables et sélectionnables. La page reste exactement la même&#xa0;; la reconnaissance s’effectue sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Only pages without text</source>
        <translation>Uniquement les pages sans texte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page being recognised, and how many there are.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>No pages needed recognizing.</source>
        <translation>Aucune page n’avait besoin d’être reconnue.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln ligne</numerusform>
            <numerusform>%Ln lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln page</numerusform>
            <numerusform>%Ln pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Recognized %1 on %2.</source>
        <extracomment>The lines written and the pages given a text layer (&quot;1 line&quot;, &quot;3 pages&quot;).</extracomment>
        <translation>Reconnu&#xa0;: %1 sur %2.</translation>
    </message>
</context>
<context>
    <name>tolva::OpeningWindow</name>
    <message>
        <source>Opening “%1”…</source>
        <translation>Ouverture de «&#xa0;%1&#xa0;»…</translation>
    </message>
</context>
<context>
    <name>tolva::OrganizerBar</name>
    <message>
        <source>Rotate Left</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Faire pivoter à droite</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Insérer une page vierge</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Thumbnail Size</source>
        <translation>Taille des vignettes</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionnée</numerusform>
            <numerusform>%n sélectionnées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::OutlineList</name>
    <message>
        <source>No Contents</source>
        <translation>Aucune table des matières</translation>
    </message>
    <message>
        <source>This PDF has no table of contents.</source>
        <translation>Ce PDF n’a pas de table des matières.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Table des matières</translation>
    </message>
</context>
<context>
    <name>tolva::PageIndicator</name>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Aller à la page</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>tolva::PageOrganizer</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>tolva::ParagraphEditing</name>
    <message>
        <source>%1 isn&apos;t in this document&apos;s font; words using it will be drawn in the closest font on your computer.</source>
        <extracomment>%1: the letters, each in quotation marks.</extracomment>
        <translation>%1 ne figure pas dans la police de ce document&#xa0;; les mots qui l’utilisent seront dessinés avec la police la plus proche de votre ordinateur.</translation>
    </message>
    <message>
        <source>Paragraph deleted. To remove text so no tool can recover it, use Redact.</source>
        <translation>Paragraphe supprimé. Pour retirer du texte de façon qu’aucun outil ne puisse le récupérer, utilisez Caviarder.</translation>
    </message>
    <message>
        <source>Some new letters weren&apos;t in %1, so %2 draws them.</source>
        <extracomment>%1: the document&apos;s font; %2: the font that draws the letters instead.</extracomment>
        <translation>Certaines nouvelles lettres ne figuraient pas dans %1&#xa0;; %2 les dessine donc.</translation>
    </message>
    <message>
        <source>The paragraph grew and may overlap what&apos;s below it.</source>
        <translation>Le paragraphe s’est agrandi et peut chevaucher ce qui se trouve dessous.</translation>
    </message>
    <message>
        <source>What you typed is on the clipboard.</source>
        <translation>Ce que vous avez tapé est dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>tolva::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>tolva::RedactBar</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>Rechercher et marquer</translation>
    </message>
    <message>
        <source>Mark every occurrence of a word or pattern</source>
        <translation>Marquer chaque occurrence d’un mot ou d’un motif</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>Appliquer les caviardages</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>Mark text by selecting it, or mark any area by dragging</source>
        <translation>Marquez du texte en le sélectionnant, ou une zone en la faisant glisser</translation>
    </message>
    <message>
        <source>Drag to mark an area · click a mark to remove it</source>
        <translation>Faites glisser pour marquer une zone · cliquez sur une marque pour la retirer</translation>
    </message>
    <message>
        <source>Select text to mark it · click a mark to remove it</source>
        <translation>Sélectionnez du texte pour le marquer · cliquez sur une marque pour la retirer</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>Aucune marque</translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <extracomment>A count of marks, the first half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n marque</numerusform>
            <numerusform>%n marques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <extracomment>A count of pages, the second half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>&quot;3 marks&quot; on &quot;2 pages&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>tolva::RedactionReportSheet</name>
    <message>
        <source>Save Redacted Copy</source>
        <translation>Enregistrer une copie caviardée</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Redaction Report</source>
        <translation>Rapport de caviardage</translation>
    </message>
    <message>
        <source>Earlier versions of this file can still hold the original. Share a fresh copy.</source>
        <translation>Les versions antérieures de ce fichier peuvent encore contenir l’original. Partagez une copie neuve.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Save Redacted Copy…</source>
        <translation>Enregistrer une copie caviardée…</translation>
    </message>
    <message>
        <source>Characters removed</source>
        <translation>Caractères supprimés</translation>
    </message>
    <message>
        <source>Images cleared</source>
        <translation>Images effacées</translation>
    </message>
    <message>
        <source>Shapes removed</source>
        <translation>Formes supprimées</translation>
    </message>
    <message>
        <source>Comments and links removed</source>
        <translation>Commentaires et liens supprimés</translation>
    </message>
    <message>
        <source>Neighboring text kept as images</source>
        <translation>Texte voisin conservé en image</translation>
    </message>
    <message>
        <source>Neighboring words that couldn&apos;t be kept</source>
        <translation>Mots voisins qui n’ont pas pu être conservés</translation>
    </message>
    <message>
        <source>Still found: %1</source>
        <translation>Encore trouvé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more places</source>
        <translation>
            <numerusform>et %n autre endroit</numerusform>
            <numerusform>et %n autres endroits</numerusform>
        </translation>
    </message>
    <message>
        <source>Redactions applied and verified</source>
        <translation>Caviardages appliqués et vérifiés</translation>
    </message>
    <message>
        <source>Some text may remain</source>
        <translation>Du texte peut subsister</translation>
    </message>
    <message>
        <source>Tolva re-read every redacted page and found no text left under the marks.</source>
        <translation>Tolva a relu chaque page caviardée et n’a trouvé aucun texte sous les marques.</translation>
    </message>
    <message>
        <source>Tolva re-read the pages and still found text under some marks. Review them before sharing.</source>
        <translation>Tolva a relu les pages et a encore trouvé du texte sous certaines marques. Vérifiez-les avant de partager.</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Caviardé</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::ScanBanner</name>
    <message>
        <source>This PDF is a scan. Make it searchable to find and select its text.</source>
        <translation>Ce PDF est une numérisation. Rendez-le consultable pour trouver et sélectionner son texte.</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>tolva::SearchResultsList</name>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Vérifiez l’orthographe ou lancez une nouvelle recherche.</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 résultats</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>tolva::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Signatures</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Apparence&#xa0;:</translation>
    </message>
    <message>
        <source>Open documents at:</source>
        <translation>Ouvrir les documents à&#xa0;:</translation>
    </message>
    <message>
        <source>Page layout:</source>
        <translation>Disposition des pages&#xa0;:</translation>
    </message>
    <message>
        <source>Show the Welcome window when Tolva opens</source>
        <translation>Afficher la fenêtre de bienvenue à l’ouverture de Tolva</translation>
    </message>
    <message>
        <source>Same as the system (%1)</source>
        <translation>Comme le système (%1)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Relancer maintenant</translation>
    </message>
    <message>
        <source>Tolva will use %1 the next time it opens.</source>
        <translation>Tolva utilisera %1 à sa prochaine ouverture.</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nom de l’auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Shown with your comments and highlights in other PDF apps.</source>
        <translation>Affiché avec vos commentaires et surlignages dans les autres applications PDF.</translation>
    </message>
    <message>
        <source>Starting color:</source>
        <translation>Couleur de départ&#xa0;:</translation>
    </message>
    <message>
        <source>No saved signatures yet.</source>
        <translation>Aucune signature enregistrée pour l’instant.</translation>
    </message>
    <message>
        <source>Signatures are kept in Tolva&apos;s private folder on this computer, never inside your documents until you place one.</source>
        <translation>Les signatures sont conservées dans le dossier privé de Tolva sur cet ordinateur, jamais dans vos documents tant que vous n’en placez pas une.</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>Nouvelle signature…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ask and Summarize with a language model on this computer</source>
        <translation>Interroger et résumer avec un modèle de langage sur cet ordinateur</translation>
    </message>
    <message>
        <source>Runs on this computer with a language model server of your own. Tolva never uploads your documents, and has no account, analytics or tracking.</source>
        <translation>Fonctionne sur cet ordinateur avec votre propre serveur de modèle de langage. Tolva n’envoie jamais vos documents en ligne et n’a ni compte, ni statistiques, ni pistage.</translation>
    </message>
</context>
<context>
    <name>tolva::SignBar</name>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Cross Mark</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Click a field to fill it, or pick something to place</source>
        <translation>Cliquez sur un champ pour le remplir, ou choisissez un élément à placer</translation>
    </message>
    <message>
        <source>Click where you want to sign</source>
        <translation>Cliquez là où vous voulez signer</translation>
    </message>
    <message>
        <source>Click to type on the page</source>
        <translation>Cliquez pour taper sur la page</translation>
    </message>
    <message>
        <source>Click to add today&apos;s date</source>
        <translation>Cliquez pour ajouter la date du jour</translation>
    </message>
    <message>
        <source>Click to place the mark</source>
        <translation>Cliquez pour placer la marque</translation>
    </message>
    <message>
        <source>No saved signatures</source>
        <translation>Aucune signature enregistrée</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Delete Signature</source>
        <translation>Supprimer la signature</translation>
    </message>
    <message>
        <source>Signature %1</source>
        <translation>Signature %1</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>Nouvelle signature…</translation>
    </message>
</context>
<context>
    <name>tolva::SignatureCaptureSheet</name>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>New Signature</source>
        <translation>Nouvelle signature</translation>
    </message>
    <message>
        <source>Black Ink</source>
        <translation>Encre noire</translation>
    </message>
    <message>
        <source>Blue Ink</source>
        <translation>Encre bleue</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>Enregistrer la signature</translation>
    </message>
    <message>
        <source>Sign here with your trackpad or mouse</source>
        <translation>Signez ici avec le pavé tactile ou la souris</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>A photo of your signature on white paper works best.</source>
        <translation>Une photo de votre signature sur papier blanc donne les meilleurs résultats.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Taper</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The signature could not be made.</source>
        <translation>La signature n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>La signature n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Choisir une image</translation>
    </message>
</context>
<context>
    <name>tolva::SignaturePad</name>
    <message>
        <source>Signature pad</source>
        <translation>Zone de signature</translation>
    </message>
</context>
<context>
    <name>tolva::ThumbnailList</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Effacer le menu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>A&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Markup Tool</source>
        <translation>Outil d’annotation</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Pages</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaPDFView</name>
    <message>
        <source>Type here</source>
        <translation>Tapez ici</translation>
    </message>
</context>
<context>
    <name>tolva::UndoManager</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
</context>
<context>
    <name>tolva::WelcomeView</name>
    <message>
        <source>Edit</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Change the real text of any PDF. Lines reflow, fonts match.</source>
        <translation>Modifiez le vrai texte de n’importe quel PDF. Les lignes se réorganisent, les polices concordent.</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Highlight, underline, draw, comment.</source>
        <translation>Surlignez, soulignez, dessinez, commentez.</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>Remplir et signer</translation>
    </message>
    <message>
        <source>Fill forms and sign in seconds.</source>
        <translation>Remplissez des formulaires et signez en quelques secondes.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Reorder, rotate, insert, merge, extract.</source>
        <translation>Réordonnez, faites pivoter, insérez, fusionnez, extrayez.</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>Caviarder</translation>
    </message>
    <message>
        <source>Remove text for good, then verify it&apos;s gone.</source>
        <translation>Supprimez du texte pour de bon, puis vérifiez qu’il a disparu.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Interroger</translation>
    </message>
    <message>
        <source>Summaries and answers on this computer, with page citations.</source>
        <translation>Résumés et réponses sur cet ordinateur, avec citations de pages.</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Bienvenue dans Tolva</translation>
    </message>
    <message>
        <source>Edit, sign and protect PDFs. Privately.</source>
        <translation>Modifier, signer et protéger vos PDF. En privé.</translation>
    </message>
    <message>
        <source>Open a PDF…</source>
        <translation>Ouvrir un PDF…</translation>
    </message>
    <message>
        <source>New Blank PDF</source>
        <translation>Nouveau PDF vierge</translation>
    </message>
    <message>
        <source>Show at launch</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Ce que vous pouvez faire</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
</context>
</TS>
