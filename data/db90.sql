-- The program database shipped with Quirvale (built into Db90.db at build time).
-- The program reads and changes the values of these rows; it never adds rows.

CREATE TABLE ParametriProgramma (
    Parametro TEXT NOT NULL COLLATE NOCASE,
    Valore1   TEXT,
    Valore2   TEXT,
    CONSTRAINT PrimaryKey PRIMARY KEY (Parametro)
);

-- PercorsoArchivio: a file name alone is taken from the program's data folder.
-- IndirizzoInternet: the update address is an installation setting, empty by default.
-- HostAggiornamento: the host (and port) the update text is downloaded from; empty: none.
-- CartellaDati32: the folder of DATI32.III; empty: KVEL3 in the user's home folder.
INSERT INTO ParametriProgramma (Parametro, Valore1, Valore2) VALUES
    ('PercorsoArchivio',   'ArchivioDemo.db', NULL),
    ('IndirizzoInternet',  '',                NULL),
    ('EstrazioneIniziale', '1',               NULL),
    ('PercorsoDati.iii',   '',                NULL),
    ('Ruote',              '',                NULL),
    ('RuotaPrincipale',    '',                NULL),
    ('HostAggiornamento',  '',                NULL),
    ('CartellaDati32',     '',                NULL);

-- Stored formation tables (read only); their rows come with the formation tables.
CREATE TABLE Matrix (
    ID_MATRIX INTEGER PRIMARY KEY,
    COLONNE   INTEGER NOT NULL,
    TITOLO    TEXT COLLATE NOCASE,
    righe     INTEGER
);
CREATE INDEX INDEX_TITOLO ON Matrix (TITOLO);
CREATE TABLE Matrix_composizione (
    MATRIX       INTEGER NOT NULL,
    RIGA         INTEGER NOT NULL,
    COMPOSIZIONE TEXT NOT NULL
);
CREATE INDEX index_riga ON Matrix_composizione (MATRIX, RIGA);

-- Saved workbench configurations.
CREATE TABLE Configurazioni (
    IdConfig       INTEGER PRIMARY KEY AUTOINCREMENT,
    Configurazione TEXT COLLATE NOCASE UNIQUE,
    NE       INTEGER,
    Mesi     INTEGER,
    Mensile  INTEGER,
    Colpi    INTEGER,
    Ruote    TEXT,
    Fine     TEXT
);
CREATE TABLE ConfigNumeri (
    ID       INTEGER PRIMARY KEY AUTOINCREMENT,
    IdConfig INTEGER NOT NULL,
    Riga     INTEGER,
    Sorte    INTEGER,
    Esiti    INTEGER,
    Et       TEXT,
    Numeri   TEXT
);

-- Present for the start-up check; nothing is stored in them.
CREATE TABLE Salvataggi   (id INTEGER PRIMARY KEY);
CREATE TABLE Giocate      (id INTEGER PRIMARY KEY);
CREATE TABLE Impostazioni (id INTEGER PRIMARY KEY);
