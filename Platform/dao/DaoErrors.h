#pragma once
// Error numbers raised by the database layer, as rt::Error with the source
// "DAO.DBEngine", "DAO.Database", "DAO.Recordset" or "DAO.Field". The numbers
// are those the original engine used for the same failures, so callers that
// test a number (3022 above all) keep working; the description always names
// the file, table, field or statement and carries SQLite's own message.
#include <cstdint>

namespace dao {

enum ErrorNumber : int32_t {
    errEngine = 3000,            // any other failure of the engine (description says which)
    errInvalidArgument = 3001,   // a bad Seek comparison or key count, an unknown open type
    errNoCurrentIndex = 3019,    // Seek before an index was chosen
    errUpdateWithoutEdit = 3020, // Update, CancelUpdate or a field set without AddNew or Edit
    errNoCurrentRecord = 3021,   // a field or move with no current record (BOF, EOF, failed Seek)
    errDuplicateKey = 3022,      // a duplicate value in a unique index (Update after AddNew or Edit, Execute)
    errFileNotFound = 3024,      // OpenDatabase or CompactDatabase of a file that does not exist
    errDiskFull = 3026,
    errReadOnly = 3027,          // a write to a read-only file or a read-only recordset
    errNoTransaction = 3034,     // CommitTrans or Rollback without BeginTrans
    errDiskIO = 3043,            // an input/output error of the file
    errNotADatabase = 3049,      // the file is not a database, or it is damaged
    errCantOpen = 3051,          // the file (or its journal) cannot be opened
    errParameters = 3061,        // wrong number of parameters, or a name in a statement that is no column
    errSyntax = 3075,            // any other statement the engine cannot read
    errTableNotFound = 3078,     // no such table
    errExtraStatement = 3142,    // text after the end of the statement
    errRecordDeleted = 3167,     // a field of the record just deleted
    errWriteConflict = 3197,     // Update after Edit, or Delete, of a row another user changed or deleted since it was read
    errDatabaseExists = 3204,    // CreateDatabase or CompactDatabase onto an existing file
    errInvalidOperation = 3219,  // OpenRecordset of a statement that returns no records or writes
    errNotSupported = 3251,      // an operation the recordset type does not offer
    errLocked = 3260,            // the file is locked by another connection
    errItemNotFound = 3265,      // no such field
    errIndexExists = 3284,       // CreateIndex of an index that exists already
    errNullNotAllowed = 3314,    // a required field left empty
    errRuleViolated = 3317,      // any other constraint of the table
    errObjectClosed = 3420,      // the database or recordset was closed
    errNotAnIndex = 3800,        // Index names no index of the table
};

} // namespace dao
