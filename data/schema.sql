-- The tables of Bibles.mdb.
--
-- Types: text is at most 255 characters (not enforced by SQLite; the verse
-- editor cuts longer text itself); integer is SMALLINT, long INTEGER and
-- yes/no BOOLEAN, so values read back as 16-bit numbers, 32-bit numbers and
-- Booleans.
-- Text is compared without regard to case, as the original engine did.
--
-- SQLite index names are global to the database while the program names
-- its indexes per table ("Duplicates" on three tables), so an index
-- (table T, name N) is stored under the physical name "T.N".
--
-- Stored order is rowid order, so "PrimaryKey" is a unique index; the one
-- INTEGER PRIMARY KEY (Verses) is the rowid itself.
--
-- The sections below are cut apart by their "-- section:" lines; in the
-- translation sections {P} stands for the translation prefix.

-- section: common

CREATE TABLE Bibles (
    BibleName TEXT COLLATE NOCASE,
    BibleAbbreviation TEXT COLLATE NOCASE
);

-- VerseID is the rowid, never given again once its verse is deleted
-- (AUTOINCREMENT): another user's copy that still shows a deleted verse
-- cannot take a new verse for it. Files made before it was added work
-- without it.
CREATE TABLE Verses (
    Category TEXT COLLATE NOCASE,
    VerseName TEXT COLLATE NOCASE,
    Verse TEXT COLLATE NOCASE,
    VerseID INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX "Verses.CategoryName" ON Verses (Category, VerseName);

CREATE TABLE HighScores (
    GameName TEXT COLLATE NOCASE,
    PlayerName TEXT COLLATE NOCASE,
    Score INTEGER,
    StartTime SMALLINT,
    NewScore BOOLEAN
);

CREATE TABLE WordList (
    Word TEXT COLLATE NOCASE
);
CREATE INDEX "WordList.Duplicates" ON WordList (Word);

CREATE TABLE WordsFound (
    Word TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX "WordsFound.PrimaryKey" ON WordsFound (Word);

CREATE TABLE WordsFoundDuplicates (
    Word TEXT COLLATE NOCASE
);
CREATE INDEX "WordsFoundDuplicates.Duplicates" ON WordsFoundDuplicates (Word);

CREATE TABLE UserWordsFound (
    Word TEXT COLLATE NOCASE
);
CREATE INDEX "UserWordsFound.Duplicates" ON UserWordsFound (Word);

CREATE TABLE WordsNotFound (
    Word TEXT COLLATE NOCASE
);

-- section: translation tables

CREATE TABLE "{P}" (
    BookID SMALLINT,
    Word TEXT COLLATE NOCASE
);

CREATE TABLE "{P}-BookNames" (
    BookName TEXT COLLATE NOCASE
);

CREATE TABLE "{P}-Histogram" (
    RandomRange SMALLINT
);

-- section: translation indexes

CREATE INDEX "{P}.BookID" ON "{P}" (BookID);
CREATE INDEX "{P}.Word" ON "{P}" (Word);
