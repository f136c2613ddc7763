// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols DataStorageSymbols[] = {
    {"bit", "b|bits"},
    {"byte", "B|bytes|octet"},
    {"kilobit", "Kibit|Kib|kibibit|kb|kbit|Kb|Kbit"},
    {"kilobyte", "KiB|KB|kibibyte"},
    {"kilobyte (10^3 bytes)", "kB"},
    {"megabit", "Mibit|Mib|mebibit|Mb|Mbit"},
    {"megabyte", "MiB|mebibyte|?MB"},
    {"megabyte (10^6 bytes)", "?MB"},
    {"gigabit", "Gibit|Gib|gibibit|Gb|Gbit"},
    {"gigabyte", "GiB|gibibyte|?GB"},
    {"gigabyte (10^9 bytes)", "?GB"},
    {"terabit", "Tibit|Tib|tebibit|Tb|Tbit"},
    {"terabyte", "TiB|tebibyte|?TB"},
    {"terabyte (10^12 bytes)", "?TB"},
    {"petabit", "Pibit|Pib|pebibit|Pb|Pbit"},
    {"petabyte", "PiB|pebibyte|?PB"},
    {"petabyte (10^15 bytes)", "?PB"},
    {"exabit", "Eibit|Eib|exbibit|Eb|Ebit"},
    {"exabyte", "EiB|exbibyte|?EB"},
    {"exabyte (10^18 bytes)", "?EB"},
};

namespace {

// Bytes free on a floppy disk in the DOS (FAT12) format: its sectors of 512 bytes less the boot
// sector, the two copies of the file allocation table and the root directory.
constexpr long double FreeFloppyBytes(int sectors, int tableSectors, int rootSectors) {
    return (sectors - 1 - 2 * tableSectors - rootSectors) * 512.0L;
}

// Bytes a data CD (Mode 1) holds for each minute of playing time: 75 sectors of 2048 bytes a
// second.
constexpr long double cdBytesPerMinute = 60.0L * 75 * 2048;

// Bytes a transfer mode of a disk interface moves each second: `bytes` in each cycle of
// `nanoseconds`.
constexpr long double BytesPerSecond(int bytes, int nanoseconds) {
    return bytes / (nanoseconds * prefix::nano);
}

}  // namespace

void BuildDataStorage(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Data Storage"));
    // Bytes on a Zip 100 disk.
    const long double zip = 100431872.0L;
    c.AddUnit("bit", "", 8);
    c.AddUnit("nibble", "", 2);
    c.AddUnit("byte", "", 1);
    c.AddUnit("character", "", 1);
    c.AddUnit("word", "", 1.0L / 2);
    c.AddUnit("double-word", "", 1.0L / 4);
    c.AddUnit("quadruple-word", "", 1.0L / 8);
    c.AddUnit("block", "", 1.0L / 512);
    c.AddUnit("kilobit", "", 8.0L / 1024);
    c.AddUnit("kilobyte", "", 1.0L / 1024);
    c.AddUnit("kilobyte (10^3 bytes)", "", 1 / prefix::kilo);
    c.AddUnit("megabit", "", 8 / (1024.0L * 1024));
    c.AddUnit("megabyte", "", 1 / (1024.0L * 1024));
    c.AddUnit("megabyte (10^6 bytes)", "", 1 / prefix::mega);
    c.AddUnit("gigabit", "", 8 / (1024.0L * 1024 * 1024));
    c.AddUnit("gigabyte", "", 1 / (1024.0L * 1024 * 1024));
    c.AddUnit("gigabyte (10^9 bytes)", "", 1 / prefix::giga);
    c.AddUnit("terabit", "", 8 / (1024.0L * 1024 * 1024 * 1024));
    c.AddUnit("terabyte", "", 1 / (1024.0L * 1024 * 1024 * 1024));
    c.AddUnit("terabyte (10^12 bytes)", "", 1 / prefix::tera);
    c.AddUnit("petabit", "", 8 / (1024.0L * 1024 * 1024 * 1024 * 1024));
    c.AddUnit("petabyte", "", 1 / (1024.0L * 1024 * 1024 * 1024 * 1024));
    c.AddUnit("petabyte (10^15 bytes)", "", 1 / prefix::peta);
    c.AddUnit("exabit", "", 8 / (1024.0L * 1024 * 1024 * 1024 * 1024 * 1024));
    c.AddUnit("exabyte", "", 1 / (1024.0L * 1024 * 1024 * 1024 * 1024 * 1024));
    c.AddUnit("exabyte (10^18 bytes)", "", 1 / prefix::exa);
    c.AddUnit("floppy disk (3.5\", DD)", "", 1 / FreeFloppyBytes(1440, 3, 7));
    c.AddUnit("floppy disk (3.5\", HD)", "", 1 / FreeFloppyBytes(2880, 9, 14));
    c.AddUnit("floppy disk (3.5\", ED)", "", 1 / FreeFloppyBytes(5760, 9, 15));
    c.AddUnit("floppy disk (5.25\", DD)", "", 1 / FreeFloppyBytes(720, 2, 7));
    c.AddUnit("floppy disk (5.25\", HD)", "", 1 / FreeFloppyBytes(2400, 7, 14));
    c.AddUnit("Zip 100", "", 1 / zip);
    c.AddUnit("Zip 250", "", 1 / zip / 2.5L);
    c.AddUnit("Jaz 1GB", "", 1 / (1024.0L * 1024 * 1024));
    c.AddUnit("Jaz 2GB", "", 1 / (1024.0L * 1024 * 1024) / 2);
    c.AddUnit("CD (74 minute)", "", 1 / (74 * cdBytesPerMinute));
    c.AddUnit("CD (80 minute)", "", 1 / (80 * cdBytesPerMinute));
    // A DVD side holds 4.70 (one layer) or 8.54 (two layers) decimal gigabytes.
    c.AddUnit("DVD (1 layer, 1 side)", "", 1 / (4.70L * prefix::giga));
    c.AddUnit("DVD (2 layer, 1 side)", "", 1 / (8.54L * prefix::giga));
    c.AddUnit("DVD (1 layer, 2 side)", "", 1 / (4.70L * prefix::giga) / 2);
    c.AddUnit("DVD (2 layer, 2 side)", "", 1 / (8.54L * prefix::giga) / 2);
    categories.Symbols.Add(c.Name, DataStorageSymbols);
}

constexpr TUnitSymbols DataTransferSymbols[] = {
    {"bit/second", "bps|bit/s|b/s"},
    {"byte/second", "B/s|Bps"},
    {"kilobit/second", "kbps|kbit/s|kb/s"},
    {"kilobyte/second", "kB/s|kBps"},
    {"megabit/second", "Mbps|Mbit/s|Mb/s"},
    {"megabyte/second", "MB/s|MBps"},
    {"gigabit/second", "Gbps|Gbit/s|Gb/s"},
    {"gigabyte/second", "GB/s|GBps"},
    {"baud", "Bd"},
};

void BuildDataTransfer(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Data Transfer"));
    // Megabits a second of one SONET optical carrier (OC-1).
    const long double sonetMegabits = 51.84L;
    c.AddUnit("bit/second", "", 8);
    c.AddUnit("byte/second", "", 1);
    c.AddUnit("kilobit/second", "", 8 / prefix::kilo);
    c.AddUnit("kilobyte/second", "", 1 / prefix::kilo);
    c.AddUnit("megabit/second", "", 8 / prefix::mega);
    c.AddUnit("megabyte/second", "", 1 / prefix::mega);
    c.AddUnit("gigabit/second", "", 8 / prefix::giga);
    c.AddUnit("gigabyte/second", "", 1 / prefix::giga);
    c.AddUnit("ethernet", "", 8 / prefix::mega / 10);
    c.AddUnit("ethernet (fast)", "", 8 / prefix::mega / 100);
    c.AddUnit("ethernet (gigabit)", "", 8 / prefix::giga);
    c.AddUnit("T1", "", 8 / prefix::mega / 1.544L);
    c.AddUnit("T2", "", 8 / prefix::mega / 6.312L);
    c.AddUnit("T3", "", 8 / prefix::mega / 44.736L);
    c.AddUnit("T4", "", 8 / prefix::mega / 274.176L);
    c.AddUnit("OC3", "", 8 / prefix::mega / (3 * sonetMegabits));
    c.AddUnit("OC12", "", 8 / prefix::mega / (12 * sonetMegabits));
    c.AddUnit("OC48", "", 8 / prefix::mega / (48 * sonetMegabits));
    c.AddUnit("OC192", "", 8 / prefix::mega / (192 * sonetMegabits));
    c.AddUnit("ISDN (single channel)", "", 8.0L / 1000 / 64);
    c.AddUnit("ISDN (dual channel)", "", 8.0L / 1000 / 128);
    c.AddUnit("IDSL", "", 8.0L / 1000 / 144);
    // A serial line sends 10 bits for each character: start bit, 8 data bits, stop bit.
    c.AddUnit("baud", "", 10);
    c.AddUnit("character/second", "", 1);
    c.AddUnit("modem (110)", "", 10.0L / 110);
    c.AddUnit("modem (300)", "", 10.0L / 300);
    c.AddUnit("modem (1200)", "", 10.0L / 1200);
    c.AddUnit("modem (2400)", "", 10.0L / 2400);
    c.AddUnit("modem (9600)", "", 10.0L / 9600);
    c.AddUnit("modem (14.4k)", "", 10.0L / 14400);
    c.AddUnit("modem (28.8k)", "", 10.0L / 28800);
    c.AddUnit("modem (33.6k)", "", 10.0L / 33600);
    c.AddUnit("modem (56k)", "", 10.0L / 56000);
    c.AddUnit("SCSI (Async)", "", 1 / prefix::mega / 1.5L);
    c.AddUnit("SCSI (Sync)", "", 1 / prefix::mega / 5);
    c.AddUnit("SCSI (Fast)", "", 1 / prefix::mega / 10);
    c.AddUnit("SCSI (Fast Ultra)", "", 1 / prefix::mega / 20);
    c.AddUnit("SCSI (Fast Wide)", "", 1 / prefix::mega / 20);
    c.AddUnit("SCSI (Fast Ultra Wide)", "", 1 / prefix::mega / 40);
    c.AddUnit("SCSI (Ultra-2)", "", 1 / prefix::mega / 80);
    c.AddUnit("SCSI (Ultra-3)", "", 1 / prefix::mega / 160);
    c.AddUnit("SCSI (LVD Ultra80)", "", 1 / prefix::mega / 80);
    c.AddUnit("SCSI (LVD Ultra160)", "", 1 / prefix::mega / 160);
    // Cycle times of the ATA transfer modes: PIO and multiword DMA move one 16-bit word a cycle,
    // Ultra DMA two.
    c.AddUnit("IDE (PIO mode 0)", "", 1 / BytesPerSecond(2, 600));
    c.AddUnit("IDE (PIO mode 1)", "", 1 / BytesPerSecond(2, 383));
    c.AddUnit("IDE (PIO mode 2)", "", 1 / BytesPerSecond(2, 240));
    c.AddUnit("IDE (PIO mode 3)", "", 1 / BytesPerSecond(2, 180));
    c.AddUnit("IDE (PIO mode 4)", "", 1 / BytesPerSecond(2, 120));
    c.AddUnit("IDE (DMA mode 0)", "", 1 / BytesPerSecond(2, 480));
    c.AddUnit("IDE (DMA mode 1)", "", 1 / BytesPerSecond(2, 150));
    c.AddUnit("IDE (DMA mode 2)", "", 1 / BytesPerSecond(2, 120));
    c.AddUnit("IDE (UDMA mode 0)", "", 1 / BytesPerSecond(4, 240));
    c.AddUnit("IDE (UDMA mode 1)", "", 1 / BytesPerSecond(4, 160));
    c.AddUnit("IDE (UDMA mode 2)", "", 1 / BytesPerSecond(4, 120));
    c.AddUnit("IDE (UDMA mode 3)", "", 1 / BytesPerSecond(4, 90));
    c.AddUnit("IDE (UDMA mode 4)", "", 1 / BytesPerSecond(4, 60));
    c.AddUnit("IDE (UDMA-33)", "", 1 / BytesPerSecond(4, 120));
    c.AddUnit("IDE (UDMA-66)", "", 1 / BytesPerSecond(4, 60));
    c.AddUnit("USB", "", 8 / prefix::mega / 12);
    // S400: four times the base rate of 98.304 megabits a second.
    c.AddUnit("firewire (IEEE-1394)", "", 8 / prefix::mega / (4 * 98.304L));
    categories.Symbols.Add(c.Name, DataTransferSymbols);
}

}  // namespace quantora::builders
