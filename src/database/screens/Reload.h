#pragma once

class Session;

/// After the working database has become another file: brings it up to date and reads its rates and
/// its number of firms. Each failure is shown, and the other steps still run.
void Reload_Working_Database(Session& session);
