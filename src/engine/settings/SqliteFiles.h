// How the client's SQLite stores (the stored settings, the secrets, the download cache's index)
// open their files: a write-ahead log with normal syncing, and a thin file layer over SQLite's
// own that counts every disk sync it asks for, so tests and benchmarks can see what a road costs
// the disk. Used by StoredSettings and assets::BundleCache.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace engine::sqlite {

// Opens (creating it when missing) the store at path for reading and writing, through the
// counting file layer. The store keeps a write-ahead log with synchronous=NORMAL: a commit is an
// append to the log with no disk sync; SQLite syncs only when it copies the log into the file
// (a checkpoint), which keeps the store whole after a crash or a power loss, at worst without
// its latest commits. A brand-new file is set up without syncs (a file that has never held data
// has nothing to lose; one cut short is found damaged on the next open and replaced). Closing
// leaves the log for the next open to read instead of syncing it into the file at every exit.
// schema (statements that make the store's tables if missing) runs as part of the opening.
// Returns the SQLite result code; *db is set (to be closed by the caller) even on failure.
int OpenStore(const std::string& path, const char* schema, sqlite3** db);

// Disk syncs (fsync or fdatasync, a folder's included) asked for through the counting layer
// since the process started.
std::uint64_t SyncCount();

// Makes the counting layer the process's default, so every SQLite store opened after this call
// (the in-process sandbox's world too) is counted. For tests and benchmarks.
void CountEverySync();

// The name of the counting file layer, for sqlite3_open_v2.
const char* VfsName();

}  // namespace engine::sqlite
