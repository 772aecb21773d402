// How the client's SQLite stores (the stored settings, the secrets, the download cache's index)
// open their files: a write-ahead log, synced as each store's records need, and a thin file
// layer over SQLite's own that counts every disk sync it asks for, so tests and benchmarks can
// see what a road costs the disk. Used by StoredSettings and assets::BundleCache.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace engine::sqlite {

// What a store's commits must survive.
enum class Durability {
  // A power cut too (synchronous=FULL): SQLite syncs the log at every commit, so a commit that
  // returned is on the disk. For records that cannot be made again: the settings, the secrets.
  kPowerCut,
  // A crash of the program (synchronous=NORMAL): a commit is an append to the log with no disk
  // sync; SQLite syncs only when it copies the log into the file (a checkpoint), so after a
  // power cut the store is whole, at worst without its latest commits. For a cache whose
  // entries can be fetched again.
  kProgramCrash,
};

// Opens (creating it when missing) the store at path for reading and writing, through the
// counting file layer, with a write-ahead log synced as `durability` says. A brand-new file is
// set up without syncs (a file that has never held data has nothing to lose; one cut short is
// found damaged on the next open and replaced). Closing leaves the log for the next open to
// read instead of copying it into the file at every exit. schema (statements that make the
// store's tables if missing) runs as part of the opening. Returns the SQLite result code; *db
// is set (to be closed by the caller) even on failure.
int OpenStore(const std::string& path, const char* schema, sqlite3** db, Durability durability);

// Disk syncs (fsync or fdatasync, a folder's included) asked for through the counting layer
// since the process started.
std::uint64_t SyncCount();

// Makes the counting layer the process's default, so every SQLite store opened after this call
// (the in-process sandbox's world too) is counted. For tests and benchmarks.
void CountEverySync();

// The name of the counting file layer, for sqlite3_open_v2.
const char* VfsName();

}  // namespace engine::sqlite
