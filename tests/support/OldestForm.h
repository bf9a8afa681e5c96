#pragma once

class Database;

/// Takes away every table and column that the first released data files did not have, and the
/// indexes on those columns.
void Reduce_To_Oldest_Form(Database& db);
