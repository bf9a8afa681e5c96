#pragma once

#include "database/tables/Firms.h"

class Session;

// These functions give and take a firm whose Name is readable; only the table holds it encoded.

inline constexpr qint64 maxLogoBytes = 307'200;

[[nodiscard]] std::vector<int> Load_Firm_IDs(Database& db);
/// Throws when there is no such firm.
[[nodiscard]] Firm Load_Firm(Database& db, int id);

/// A firm without an ID is added. Returns its ID.
int Save_Firm(Session& session, Firm firm);

/// Takes the firm's totals and settings with it, or the next firm to get its ID would inherit them.
void Delete_Firm(Session& session, int id);
