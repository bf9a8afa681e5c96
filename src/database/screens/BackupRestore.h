#pragma once

class Session;

/// Saves a copy of the working database where the user chooses.
void Backup_Data(Session& session);

/// Replaces the working database by a backup that the user chooses.
void Restore_Data(Session& session);

/// At the close: the day's copy in the Backup folder, and the weekday copy when a folder is set for it.
void Auto_Backup_Data(Session& session);
