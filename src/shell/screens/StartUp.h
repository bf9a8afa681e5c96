#pragma once

class Session;

/// Finds the data files, or creates them at a first start, and fixes the working year and the client's
/// name. False when the program cannot go on; the user has then cancelled or been told why.
[[nodiscard]] bool Open_Installation(Session& session);
