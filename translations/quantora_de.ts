<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Converter</name>
    <message>
        <source>percent values must be between 0 and 100</source>
        <translation>Prozentwerte müssen zwischen 0 und 100 liegen</translation>
    </message>
    <message>
        <source>source value must be &gt;= 0 and &lt; 90 degrees</source>
        <translation>Ausgangswert muss &gt;= 0 und &lt; 90 Grad sein</translation>
    </message>
    <message>
        <source>invalid or incomplete expression</source>
        <translation>ungültiger oder unvollständiger Ausdruck</translation>
    </message>
    <message>
        <source>result too large</source>
        <translation>Ergebnis zu groß</translation>
    </message>
    <message>
        <source>error finding atmospheric value</source>
        <translation>Fehler beim Ermitteln des Atmosphärendrucks</translation>
    </message>
    <message>
        <source>decimal too precise</source>
        <translation>Dezimalzahl zu genau</translation>
    </message>
    <message>
        <source>invalid Roman numeral</source>
        <translation>ungültige römische Zahl</translation>
    </message>
    <message>
        <source>invalid base-%1 number</source>
        <translation>ungültige Zahl zur Basis %1</translation>
    </message>
    <message>
        <source>invalid binary number</source>
        <translation>ungültige Binärzahl</translation>
    </message>
    <message>
        <source>invalid octal number</source>
        <translation>ungültige Oktalzahl</translation>
    </message>
    <message>
        <source>invalid decimal number</source>
        <translation>ungültige Dezimalzahl</translation>
    </message>
    <message>
        <source>invalid hexadecimal number</source>
        <translation>ungültige Hexadezimalzahl</translation>
    </message>
</context>
<context>
    <name>CustomUnits</name>
    <message>
        <source>The selected category contains %1 unit.</source>
        <translation>Die gewählte Kategorie enthält %1 Einheit.</translation>
    </message>
    <message>
        <source>The selected category contains %1 units.</source>
        <translation>Die gewählte Kategorie enthält %1 Einheiten.</translation>
    </message>
    <message>
        <source>%1 is the base unit.</source>
        <translation>%1 ist die Basiseinheit.</translation>
    </message>
    <message>
        <source>The unit name you have chosen already belongs to another unit in this category.You must choose a unique name for this unit.</source>
        <translation>Der gewählte Einheitenname gehört bereits zu einer anderen Einheit dieser Kategorie. Sie müssen einen eindeutigen Namen für diese Einheit wählen.</translation>
    </message>
    <message>
        <source>You cannot base a unit&apos;s value on itself.  You must choose a different unit.</source>
        <translation>Der Wert einer Einheit kann nicht auf der Einheit selbst beruhen. Sie müssen eine andere Einheit wählen.</translation>
    </message>
    <message>
        <source>The value you have entered for this unit is not a valid number or expression.</source>
        <translation>Der für diese Einheit eingegebene Wert ist weder eine gültige Zahl noch ein gültiger Ausdruck.</translation>
    </message>
    <message>
        <source>The value for a unit cannot be zero.</source>
        <translation>Der Wert einer Einheit darf nicht null sein.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>DumpFile</name>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Save Dump File As</source>
        <translation>Katalogauszug speichern unter</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>there is not enough memory</source>
        <translation>es fehlt an Arbeitsspeicher</translation>
    </message>
    <message>
        <source>an error of unknown kind</source>
        <translation>ein Fehler unbekannter Art</translation>
    </message>
    <message>
        <source>Quantora could not finish this: %1</source>
        <translation>Quantora konnte dies nicht zu Ende führen: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The converter window</source>
        <translation>Das Umrechnungsfenster</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Einheitenvorsätze</translation>
    </message>
    <message>
        <source>Locate Unit</source>
        <translation>Einheit suchen</translation>
    </message>
    <message>
        <source>Locate Category</source>
        <translation>Kategorie suchen</translation>
    </message>
    <message>
        <source>Preferences: General</source>
        <translation>Einstellungen: Allgemein</translation>
    </message>
    <message>
        <source>Preferences: Result Format</source>
        <translation>Einstellungen: Ergebnisformat</translation>
    </message>
    <message>
        <source>Preferences: Fonts</source>
        <translation>Einstellungen: Schriftarten</translation>
    </message>
    <message>
        <source>Preferences: Category Order</source>
        <translation>Einstellungen: Kategoriereihenfolge</translation>
    </message>
    <message>
        <source>Custom Units</source>
        <translation>Eigene Einheiten</translation>
    </message>
    <message>
        <source>Adding a custom unit</source>
        <translation>Eine eigene Einheit hinzufügen</translation>
    </message>
    <message>
        <source>Custom Categories</source>
        <translation>Eigene Kategorien</translation>
    </message>
    <message>
        <source>Adding a custom category</source>
        <translation>Eine eigene Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>The resource folder of the help pages in this language, such as &quot;help/de&quot;.</extracomment>
        <translation>help/de</translation>
    </message>
    <message>
        <source>Quantora Help</source>
        <translation>Quantora-Hilfe</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Choose a topic to read it beside the list</source>
        <translation>Wählen Sie ein Thema, um es neben der Liste zu lesen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Where the values come from</source>
        <translation>Woher die Werte stammen</translation>
    </message>
</context>
<context>
    <name>Locate</name>
    <message>
        <source>%1 unit from %2 category is displayed.</source>
        <translation>%1 Einheit aus %2 Kategorie wird angezeigt.</translation>
    </message>
    <message>
        <source>%1 unit from %2 categories are displayed.</source>
        <translation>%1 Einheit aus %2 Kategorien wird angezeigt.</translation>
    </message>
    <message>
        <source>%1 units from %2 category is displayed.</source>
        <translation>%1 Einheiten aus %2 Kategorie werden angezeigt.</translation>
    </message>
    <message>
        <source>%1 units from %2 categories are displayed.</source>
        <translation>%1 Einheiten aus %2 Kategorien werden angezeigt.</translation>
    </message>
    <message>
        <source>%1 category is displayed.</source>
        <translation>%1 Kategorie wird angezeigt.</translation>
    </message>
    <message>
        <source>%1 categories are displayed.</source>
        <translation>%1 Kategorien werden angezeigt.</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>The unit %1 cannot be added because this category already contains the maximum number of units allowed (256)</source>
        <translation>Die Einheit %1 kann nicht hinzugefügt werden, weil diese Kategorie bereits die erlaubte Höchstzahl von Einheiten (256) enthält</translation>
    </message>
    <message>
        <source>The unit %1 cannot be added because the group %2 cannot be customized</source>
        <translation>Die Einheit %1 kann nicht hinzugefügt werden, weil die Gruppe %2 nicht angepasst werden kann</translation>
    </message>
    <message>
        <source>The unit %1 cannot be added because its name is not unique</source>
        <translation>Die Einheit %1 kann nicht hinzugefügt werden, weil ihr Name nicht eindeutig ist</translation>
    </message>
    <message>
        <source>The unit %1 is not a custom unit and cannot be removed</source>
        <translation>Die Einheit %1 ist keine eigene Einheit und kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>The category %1 cannot be added because Quantora already contains the maximum number of categories allowed (128)</source>
        <translation>Die Kategorie %1 kann nicht hinzugefügt werden, weil Quantora bereits die erlaubte Höchstzahl von Kategorien (128) enthält</translation>
    </message>
    <message>
        <source>The category %1 cannot be added because its name is not unique</source>
        <translation>Die Kategorie %1 kann nicht hinzugefügt werden, weil ihr Name nicht eindeutig ist</translation>
    </message>
    <message>
        <source>The category %1 is not a custom category and cannot be removed</source>
        <translation>Die Kategorie %1 ist keine eigene Kategorie und kann nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>ResultFormats</name>
    <message>
        <source>&amp;AutoFormat</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Wissenschaftlich</translation>
    </message>
    <message>
        <source>&amp;Fixed</source>
        <translation>&amp;Fest</translation>
    </message>
    <message>
        <source>Fixed with &amp;Thousands Separators</source>
        <translation>Fest mit &amp;Tausendertrennzeichen</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read. Quantora starts with its default settings and leaves the file as it is.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden. Quantora startet mit den Standardeinstellungen und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than Quantora reads. Quantora uses the part it has read and leaves the file as it is, so nothing in it is lost.</source>
        <translation>Die Einstellungsdatei %1 ist größer, als Quantora liest. Quantora verwendet den gelesenen Teil und lässt die Datei unverändert, sodass nichts darin verloren geht.</translation>
    </message>
    <message>
        <source>Quantora has not saved its settings: with them, the settings file %1 would be larger than Quantora reads. The file is left as it was.</source>
        <translation>Quantora hat seine Einstellungen nicht gespeichert: Mit ihnen wäre die Einstellungsdatei %1 größer, als Quantora liest. Die Datei bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>StoredText</name>
    <message>
        <source>The category name cannot contain line breaks, tabs or other control characters.</source>
        <translation>Der Kategoriename darf keine Zeilenumbrüche, Tabulatoren oder anderen Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The unit name cannot contain line breaks, tabs or other control characters.</source>
        <translation>Der Einheitenname darf keine Zeilenumbrüche, Tabulatoren oder anderen Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The category name cannot be empty.</source>
        <translation>Der Kategoriename darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The unit name cannot be empty.</source>
        <translation>Der Einheitenname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The category name cannot begin or end with a blank.</source>
        <translation>Der Kategoriename darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>The unit name cannot begin or end with a blank.</source>
        <translation>Der Einheitenname darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>The category name cannot contain &quot;]&quot; nor begin with &quot;[&quot; or &quot;=&quot;, because Quantora stores it as a section of its settings file.  You must choose a different name for this category.</source>
        <translation>Der Kategoriename darf kein „]“ enthalten und nicht mit „[“ oder „=“ beginnen, weil Quantora ihn als Abschnitt seiner Einstellungsdatei speichert. Sie müssen einen anderen Namen für diese Kategorie wählen.</translation>
    </message>
    <message>
        <source>The name %1 is reserved for Quantora&apos;s own settings.  You must choose a different name for this category.</source>
        <translation>Der Name %1 ist für die Einstellungen von Quantora selbst reserviert. Sie müssen einen anderen Namen für diese Kategorie wählen.</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>the Quantora developers</source>
        <translation>die Quantora-Entwickler</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Version %1 - %2</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Absolute Pressure</source>
        <translation>Absolutdruck</translation>
    </message>
    <message>
        <source>Gauge Pressure</source>
        <translation>Überdruck</translation>
    </message>
    <message>
        <source>Absolute pressure or gauge pressure, above the atmosphere&apos;s</source>
        <translation>Absolutdruck oder Überdruck über dem Atmosphärendruck</translation>
    </message>
    <message>
        <source>&amp;Invert Conversion</source>
        <translation>Umrechnung &amp;umkehren</translation>
    </message>
    <message>
        <source>Clear Input &amp;Field</source>
        <translation>Eingabe&amp;feld leeren</translation>
    </message>
    <message>
        <source>Clear Conversion &amp;Memory</source>
        <translation>Umrechnungs&amp;speicher leeren</translation>
    </message>
    <message>
        <source>Locate &amp;Unit...</source>
        <translation>Ein&amp;heit suchen...</translation>
    </message>
    <message>
        <source>Locate &amp;Category...</source>
        <translation>&amp;Kategorie suchen...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>C&amp;opy Conversion</source>
        <translation>&amp;Umrechnung kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Einheiten...</translation>
    </message>
    <message>
        <source>&amp;Categories...</source>
        <translation>&amp;Kategorien...</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Taschenrechner</translation>
    </message>
    <message>
        <source>&amp;Metric Prefixes</source>
        <translation>&amp;Einheitenvorsätze</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über Quantora...</translation>
    </message>
    <message>
        <source>Sort Units Alphabetically</source>
        <translation>Einheiten alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Show All Results</source>
        <translation>Alle Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Invert Conversion</source>
        <translation>Umrechnung umkehren</translation>
    </message>
    <message>
        <source>Makes the result the input and swaps the two units</source>
        <translation>Macht das Ergebnis zur Eingabe und vertauscht die beiden Einheiten</translation>
    </message>
    <message>
        <source>Locate Unit</source>
        <translation>Einheit suchen</translation>
    </message>
    <message>
        <source>Finds a unit by part of its name</source>
        <translation>Findet eine Einheit über einen Teil ihres Namens</translation>
    </message>
    <message>
        <source>Locate Category</source>
        <translation>Kategorie suchen</translation>
    </message>
    <message>
        <source>Finds a category by part of its name</source>
        <translation>Findet eine Kategorie über einen Teil ihres Namens</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Result format, fonts, category order and calculator</source>
        <translation>Ergebnisformat, Schriftarten, Kategoriereihenfolge und Rechner</translation>
    </message>
    <message>
        <source>Lists the units in alphabetical order or in the catalogue&apos;s order</source>
        <translation>Listet die Einheiten alphabetisch oder in der Reihenfolge des Katalogs auf</translation>
    </message>
    <message>
        <source>Shows the result in every unit of the category in the Value column</source>
        <translation>Zeigt das Ergebnis in jeder Einheit der Kategorie in der Spalte „Wert“</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Moves the selected input text to the clipboard</source>
        <translation>Verschiebt den markierten Eingabetext in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected text to the clipboard</source>
        <translation>Kopiert den markierten Text in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copy Conversion</source>
        <translation>Umrechnung kopieren</translation>
    </message>
    <message>
        <source>Copies the whole conversion as a line of text</source>
        <translation>Kopiert die ganze Umrechnung als Textzeile</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Pastes the clipboard&apos;s text into the input</source>
        <translation>Fügt den Text der Zwischenablage in die Eingabe ein</translation>
    </message>
    <message>
        <source>Custom Units</source>
        <translation>Eigene Einheiten</translation>
    </message>
    <message>
        <source>Adds, changes and removes your own units</source>
        <translation>Fügt eigene Einheiten hinzu, ändert und entfernt sie</translation>
    </message>
    <message>
        <source>Custom Categories</source>
        <translation>Eigene Kategorien</translation>
    </message>
    <message>
        <source>Adds, renames and removes your own categories</source>
        <translation>Fügt eigene Kategorien hinzu, benennt sie um und entfernt sie</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Starts the calculator program</source>
        <translation>Startet das Rechnerprogramm</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Einheitenvorsätze</translation>
    </message>
    <message>
        <source>Shows the table of metric prefixes</source>
        <translation>Zeigt die Tabelle der Einheitenvorsätze</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the help contents</source>
        <translation>Öffnet das Inhaltsverzeichnis der Hilfe</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>An&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Nachschlagen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Hi&amp;story</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Copy T&amp;able</source>
        <translation>&amp;Tabelle kopieren</translation>
    </message>
    <message>
        <source>History &amp;List...</source>
        <translation>Verlaufs&amp;liste...</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Verlauf löschen</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
</context>
<context>
    <name>UnitDefinition</name>
    <message>
        <source>exact (%1)</source>
        <translation>genau (%1)</translation>
    </message>
    <message>
        <source>measured (%1)</source>
        <translation>gemessen (%1)</translation>
    </message>
    <message>
        <source>kept variant: %1</source>
        <translation>beibehaltene Variante: %1</translation>
    </message>
    <message>
        <source>no authority (%1)</source>
        <translation>ohne Normquelle (%1)</translation>
    </message>
    <message>
        <source>%1: custom unit</source>
        <translation>%1: eigene Einheit</translation>
    </message>
    <message>
        <source>%1: custom unit, based on %2</source>
        <translation>%1: eigene Einheit, beruht auf %2</translation>
    </message>
    <message>
        <source>%1: no definition known</source>
        <translation>%1: keine Definition bekannt</translation>
    </message>
    <message>
        <source>%1: base unit of %2, %3</source>
        <translation>%1: Basiseinheit von %2, %3</translation>
    </message>
</context>
<context>
    <name>ValueSources</name>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Festlegung</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Grundlage</translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Jeder Wert ist genau.</translation>
    </message>
</context>
<context>
    <name>quantora::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>Über Quantora</translation>
    </message>
    <message>
        <source>Quantora logo</source>
        <translation>Quantora-Logo</translation>
    </message>
    <message>
        <source>Visit the Quantora developers&apos; web site.</source>
        <translation>Die Website der Quantora-Entwickler besuchen.</translation>
    </message>
    <message>
        <source>Visit the Quantora web page.</source>
        <translation>Die Quantora-Webseite besuchen.</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>License: GNU General Public License, version 3 or later</source>
        <translation>Lizenz: GNU General Public License, Version 3 oder später</translation>
    </message>
</context>
<context>
    <name>quantora::Tfrm_AddCustCat</name>
    <message>
        <source>Rename Custom Category</source>
        <translation>Eigene Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Add Custom Category</source>
        <translation>Eigene Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Name of Category   </source>
        <translation>&amp;Name der Kategorie   </translation>
    </message>
    <message>
        <source>The category name you have chosen already belongs to another category.  You must choose a unique name for this category.</source>
        <translation>Der gewählte Kategoriename gehört bereits zu einer anderen Kategorie. Sie müssen einen eindeutigen Namen für diese Kategorie wählen.</translation>
    </message>
</context>
<context>
    <name>quantora::Tfrm_AddCustUnit</name>
    <message>
        <source>Modify Custom Unit</source>
        <translation>Eigene Einheit ändern</translation>
    </message>
    <message>
        <source>Add Custom Unit</source>
        <translation>Eigene Einheit hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Name of Unit   </source>
        <translation>&amp;Name der Einheit   </translation>
    </message>
    <message>
        <source>&amp;One of These Units is Equal To   </source>
        <translation>&amp;Eine dieser Einheiten entspricht   </translation>
    </message>
    <message>
        <source>Unit of the value</source>
        <translation>Einheit des Werts</translation>
    </message>
    <message>
        <source>One of the new units equals the value typed, in this unit</source>
        <translation>Eine der neuen Einheiten entspricht dem eingegebenen Wert in dieser Einheit</translation>
    </message>
    <message>
        <source>(Base Unit)</source>
        <translation>(Basiseinheit)</translation>
    </message>
</context>
<context>
    <name>quantora::Tfrm_CustCats</name>
    <message>
        <source>Custom Categories</source>
        <translation>Eigene Kategorien</translation>
    </message>
    <message>
        <source>Custom &amp;Categories   </source>
        <translation>Eigene &amp;Kategorien   </translation>
    </message>
    <message>
        <source>Custom categories</source>
        <translation>Eigene Kategorien</translation>
    </message>
    <message>
        <source>Your own categories; the buttons rename, remove or edit the selected one</source>
        <translation>Ihre eigenen Kategorien; die Schaltflächen benennen die gewählte um, entfernen oder bearbeiten sie</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>E&amp;inheiten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected category and all of its units?</source>
        <translation>Möchten Sie die gewählte Kategorie und alle ihre Einheiten wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>quantora::Tfrm_CustUnits</name>
    <message>
        <source>Custom Units</source>
        <translation>Eigene Einheiten</translation>
    </message>
    <message>
        <source>Custom &amp;Units   </source>
        <translation>Eigene &amp;Einheiten   </translation>
    </message>
    <message>
        <source>In This &amp;Category:</source>
        <translation>In dieser &amp;Kategorie:</translation>
    </message>
    <message>
        <source>Custom units</source>
        <translation>Eigene Einheiten</translation>
    </message>
    <message>
        <source>Your own units of the chosen category; the buttons modify or remove the selected one</source>
        <translation>Ihre eigenen Einheiten der gewählten Kategorie; die Schaltflächen ändern oder entfernen die gewählte</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>En&amp;tfernen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>You cannot add custom units to this category.</source>
        <translation>Zu dieser Kategorie können Sie keine eigenen Einheiten hinzufügen.</translation>
    </message>
    <message>
        <source>You are about to add the first unit for this category.  Please specify a name for this base unit, but not the value.</source>
        <translation>Sie fügen die erste Einheit dieser Kategorie hinzu. Bitte geben Sie einen Namen für diese Basiseinheit an, aber keinen Wert.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected unit?</source>
        <translation>Möchten Sie die gewählte Einheit wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>quantora::Tfrm_History</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Finished conversions</source>
        <translation>Abgeschlossene Umrechnungen</translation>
    </message>
    <message>
        <source>Choose a conversion to show it again</source>
        <translation>Wählen Sie eine Umrechnung, um sie wieder anzuzeigen</translation>
    </message>
</context>
<context>
    <name>quantora::Tfrm_Locate</name>
    <message>
        <source>Locate xxx</source>
        <extracomment>&quot;xxx&quot; stands for the word &quot;Unit&quot; or &quot;Category&quot; as translated here.</extracomment>
        <translation>xxx suchen</translation>
    </message>
    <message>
        <source>&amp;Type All or Part of a xxx Name   </source>
        <extracomment>&quot;xxx&quot; stands for the word &quot;Unit&quot; or &quot;Category&quot; as translated here.</extracomment>
        <translation>Namen der xxx ganz oder &amp;teilweise eingeben   </translation>
    </message>
    <message>
        <source>Search Style   </source>
        <translation>Suchart   </translation>
    </message>
    <message>
        <source>Search &amp;Entire Name</source>
        <translation>Ganzen &amp;Namen durchsuchen</translation>
    </message>
    <message>
        <source>Search &amp;Start of Name Only</source>
        <translation>Nur den &amp;Anfang des Namens durchsuchen</translation>
    </message>
    <message>
        <source>Possible &amp;Matches   </source>
        <translation>&amp;Mögliche Treffer   </translation>
    </message>
    <message>
        <source>Possible matches</source>
        <translation>Mögliche Treffer</translation>
    </message>
    <message>
        <source>The names that contain the text typed; Go shows the selected one</source>
        <translation>Die Namen, die den eingegebenen Text enthalten; „Zeigen“ zeigt den gewählten</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Zeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Could not locate the selected unit.</source>
        <translation>Die gewählte Einheit wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>quantora::Tfrm_Main</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Value to convert</source>
        <translation>Umzurechnender Wert</translation>
    </message>
    <message>
        <source>Type a number or an expression</source>
        <translation>Geben Sie eine Zahl oder einen Ausdruck ein</translation>
    </message>
    <message>
        <source>Type a number or an expression; it is converted as you type</source>
        <translation>Geben Sie eine Zahl oder einen Ausdruck ein; er wird schon beim Tippen umgerechnet</translation>
    </message>
    <message>
        <source>converts to</source>
        <translation>wird umgerechnet in</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The value converted to the unit chosen to convert to</source>
        <translation>Der Wert, umgerechnet in die gewählte Zieleinheit</translation>
    </message>
    <message>
        <source>Convert from unit</source>
        <translation>Ausgangseinheit</translation>
    </message>
    <message>
        <source>The unit of the value to convert</source>
        <translation>Die Einheit des umzurechnenden Werts</translation>
    </message>
    <message>
        <source>Convert to unit</source>
        <translation>Zieleinheit</translation>
    </message>
    <message>
        <source>The unit to convert to; with All Results on, its Value column holds the result in every unit of the category</source>
        <translation>Die Einheit, in die umgerechnet wird; mit „Alle Ergebnisse“ zeigt die Spalte „Wert“ das Ergebnis in jeder Einheit der Kategorie</translation>
    </message>
    <message>
        <source>Pressure type to convert from</source>
        <translation>Druckart der Eingabe</translation>
    </message>
    <message>
        <source>Pressure type to convert to</source>
        <translation>Druckart des Ergebnisses</translation>
    </message>
    <message>
        <source>Enter a decimal number or a fraction</source>
        <translation>Geben Sie eine Dezimalzahl oder einen Bruch ein</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Choose Unit Category</source>
        <translation>Einheitenkategorie wählen</translation>
    </message>
    <message>
        <source>Shows the current category; opens a menu of all</source>
        <translation>Zeigt die aktuelle Kategorie; öffnet ein Menü aller Kategorien</translation>
    </message>
    <message>
        <source>You cannot invert conversions in this category.</source>
        <translation>In dieser Kategorie lassen sich Umrechnungen nicht umkehren.</translation>
    </message>
    <message>
        <source>Unable to start the Calculator program.</source>
        <translation>Das Rechnerprogramm kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Compound reading</source>
        <translation>Zusammengesetzte Angabe</translation>
    </message>
    <message>
        <source>The result in feet and inches, pounds and ounces, stone and pounds, hours, minutes and seconds, or degrees, minutes and seconds</source>
        <translation>Das Ergebnis in Fuß und Zoll, Pfund und Unzen, Stone und Pfund, Stunden, Minuten und Sekunden oder Grad, Minuten und Sekunden</translation>
    </message>
    <message>
        <source>No Finished Conversions</source>
        <translation>Keine abgeschlossenen Umrechnungen</translation>
    </message>
</context>
<context>
    <name>quantora::Tfrm_Setup</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Result Format</source>
        <translation>Ergebnisformat</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Category Order</source>
        <translation>Kategoriereihenfolge</translation>
    </message>
    <message>
        <source>You must select an executable to use as your calculator program.  Do you want to browse for a program file now?</source>
        <translation>Sie müssen eine ausführbare Datei als Rechnerprogramm auswählen. Möchten Sie jetzt nach einer Programmdatei suchen?</translation>
    </message>
    <message>
        <source>Sample 123.456</source>
        <translation>Beispiel 123,456</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Ändern...</translation>
    </message>
    <message>
        <source>Co&amp;lor...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>C&amp;olor...</source>
        <translation>Far&amp;be...</translation>
    </message>
    <message>
        <source>Text Fields and Lists   </source>
        <translation>Textfelder und Listen   </translation>
    </message>
    <message>
        <source>Category Selection Index Tabs   </source>
        <translation>Registerkarten zur Kategorieauswahl   </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Result Number Format   </source>
        <translation>Zahlenformat des Ergebnisses   </translation>
    </message>
    <message>
        <source>Display Precision   </source>
        <translation>Anzeigegenauigkeit   </translation>
    </message>
    <message>
        <source>&amp;Decimal Places to Display:</source>
        <translation>Angezeigte &amp;Nachkommastellen:</translation>
    </message>
    <message>
        <source>Decimals of the Scientific and Fixed formats, 0 to 9</source>
        <translation>Nachkommastellen der Formate „Wissenschaftlich“ und „Fest“, 0 bis 9</translation>
    </message>
    <message>
        <source>Preview   </source>
        <translation>Vorschau   </translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>&amp;Symbolleiste anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Category Selection Index Tabs</source>
        <translation>&amp;Registerkarten zur Kategorieauswahl anzeigen</translation>
    </message>
    <message>
        <source>Show All &amp;Results</source>
        <translation>&amp;Alle Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Sort &amp;Units Alphabetically</source>
        <translation>&amp;Einheiten alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Sort C&amp;ategories Alphabetically</source>
        <translation>&amp;Kategorien alphabetisch sortieren</translation>
    </message>
    <message>
        <source>&amp;Default Windows Calculator</source>
        <translation>&amp;Windows-Standardrechner</translation>
    </message>
    <message>
        <source>&amp;Other Program:</source>
        <translation>Anderes &amp;Programm:</translation>
    </message>
    <message>
        <source>Other calculator program</source>
        <translation>Anderes Rechnerprogramm</translation>
    </message>
    <message>
        <source>The command that starts the calculator of your choice</source>
        <translation>Der Befehl, der den Rechner Ihrer Wahl startet</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Chooses the calculator program&apos;s file</source>
        <translation>Wählt die Datei des Rechnerprogramms</translation>
    </message>
    <message>
        <source>Display   </source>
        <translation>Anzeige   </translation>
    </message>
    <message>
        <source>Sorting   </source>
        <translation>Sortierung   </translation>
    </message>
    <message>
        <source>Calculator Program   </source>
        <translation>Rechnerprogramm   </translation>
    </message>
    <message>
        <source>All Program Files (*.exe);;All Files (*.*)</source>
        <translation>Alle Programmdateien (*.exe);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select Calculator Program</source>
        <translation>Rechnerprogramm auswählen</translation>
    </message>
    <message>
        <source>Category order</source>
        <translation>Kategoriereihenfolge</translation>
    </message>
    <message>
        <source>The order of the categories; Up and Down move the selected one</source>
        <translation>Die Reihenfolge der Kategorien; „Nach oben“ und „Nach unten“ verschieben die gewählte</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Än&amp;dern...</translation>
    </message>
    <message>
        <source>Reset the font of text fields and lists</source>
        <translation>Schriftart der Textfelder und Listen zurücksetzen</translation>
    </message>
    <message>
        <source>Change the font of text fields and lists</source>
        <translation>Schriftart der Textfelder und Listen ändern</translation>
    </message>
    <message>
        <source>Color of text fields and lists</source>
        <translation>Farbe der Textfelder und Listen</translation>
    </message>
    <message>
        <source>Reset the font of the index tabs</source>
        <translation>Schriftart der Registerkarten zurücksetzen</translation>
    </message>
    <message>
        <source>Change the font of the index tabs</source>
        <translation>Schriftart der Registerkarten ändern</translation>
    </message>
    <message>
        <source>Color of the index tabs</source>
        <translation>Farbe der Registerkarten</translation>
    </message>
    <message>
        <source>Sample of the font of text fields and lists</source>
        <translation>Muster der Schriftart der Textfelder und Listen</translation>
    </message>
    <message>
        <source>Sample of the font of the index tabs</source>
        <translation>Muster der Schriftart der Registerkarten</translation>
    </message>
    <message>
        <source>Keep a Conversion Histor&amp;y</source>
        <translation>Umrechnungs&amp;verlauf führen</translation>
    </message>
    <message>
        <source>Inches as Fractio&amp;ns of Feet and Inches</source>
        <translation>Zoll als &amp;Brüche bei Fuß und Zoll</translation>
    </message>
    <message>
        <source>Conversions   </source>
        <translation>Umrechnungen   </translation>
    </message>
</context>
</TS>
