#pragma once

// The attribute files of a device of the kernel's LED and backlight classes, read and written
// with the C library alone: the light guard, a program of its own with no Qt, uses them too,
// and so may a signal handler.
namespace lumiko::attribute {

// Opens the attribute `name` of the device whose folder `dirFd` is, without following a link in
// its place, without waiting (a FIFO there would block an ordinary open), and only when it is
// a regular file with a single name on the folder's own file system: something else put
// there is not the LED, and writing to it could reach a file that belongs elsewhere. -1 with
// errno set otherwise. The descriptor is close-on-exec.
int openAttribute(int dirFd, const char *name, int flags);

// Opens the device's folder by its path (the class's entry is a link to the device's folder, and
// is followed). -1 with errno set where there is none.
int openFolder(const char *path);

// The attribute's first line as a number, as the kernel gives one; -1 where there is no such
// file or it holds no number in range.
long readNumber(int dirFd, const char *name);

// The attribute's first line as a word (no blanks), at most size - 1 characters, into out and
// ended by a zero; returns its length, or -1 where there is no such file or it holds no word
// that fits.
int readWord(int dirFd, const char *name, char *out, unsigned long size);

// Writes a number and a newline to an open attribute. Returns 0, or the errno of the failure.
int writeNumber(int fd, unsigned long value);

// Writes the brightness, never truncating (a sysfs attribute takes each write whole; a file
// in its place keeps its size). Returns 0, or the errno of the failure.
int writeBrightness(int dirFd, unsigned long value);

// Writes the brightness of the LED in the folder at `path`: opens it, writes, closes.
// Returns 0, or the errno of the failure. Safe in a signal handler.
int writeBrightnessAt(const char *path, unsigned long value);

// Whether the LED in the folder at `path` is dark and on no trigger ("[none]" chosen in its
// list of triggers), as a write of its brightness to 0 leaves it. False where either cannot be
// read.
bool darkWithoutTriggerAt(const char *path);

// Puts the LED in the folder at `path` back on the trigger `word` ("pattern"): the trigger it
// had before a write of its brightness took it off. Returns 0, or the errno of the failure.
int writeTriggerAt(const char *path, const char *word);

} // namespace lumiko::attribute
