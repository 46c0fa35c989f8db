/*
 * Builds the data rate category as one table of linear units, each carrying the number of bits per
 * second it stands for. The builder takes the category's identity first, then the rows, and hands
 * back the result. No formula kinds are needed, since a conversion between two of these units is a
 * ratio of their multipliers.
 */
#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

// With bit/s as the pivot, 1 MiB/s is 8 * 1048576 = 8388608 bit/s, and dividing by the 8e6 of MB/s
// gives 1.048576 MB/s. Each multiplier is a whole number below 2^53, so a double holds it exactly.
// Letter case carries meaning in the names: "Mbps" is 1e6 but "MBps" is 8e6, so folding case would
// confuse units a factor of eight apart.
UnitCategory buildDataRate()
{
    // The id ties this table to the Bit / T row in dimensions.cpp, whose factor of 1 holds only
    // while the unit with multiplier 1.0 is the bit per second.
    CategoryBuilder rate({DataRateCategory, "Data Rate", "Data Rate", "data rate unit symbol",
                          "%1 value, %2 unit symbol (data rate)"});

    // Multipliers are in bits per second. The decimal prefixes are powers of
    // 1000, the binary ones powers of 1024; a byte is eight bits. Network
    // speeds are written "Mbps", transfers "MB/s".
    rate.add({
        {BitPerSecond, "bit/s", "bit per second", "bits per second", 1.0, Role::Default,
         "bit per second;bits per second;bit/s;bps;b/s"},
        {KilobitPerSecond, "kbit/s", "kilobit per second", "kilobits per second", 1e3, Role::Common,
         "kilobit per second;kilobits per second;kbit/s;kbps;kb/s"},
        {MegabitPerSecond, "Mbit/s", "megabit per second", "megabits per second", 1e6, Role::Common,
         "megabit per second;megabits per second;Mbit/s;Mbps;Mb/s"},
        {GigabitPerSecond, "Gbit/s", "gigabit per second", "gigabits per second", 1e9, Role::Common,
         "gigabit per second;gigabits per second;Gbit/s;Gbps;Gb/s"},
        {TerabitPerSecond, "Tbit/s", "terabit per second", "terabits per second", 1e12, Role::Other,
         "terabit per second;terabits per second;Tbit/s;Tbps;Tb/s"},
        {KibibitPerSecond, "Kibit/s", "kibibit per second", "kibibits per second", 1024.0, Role::Other,
         "kibibit per second;kibibits per second;Kibit/s"},
        {MebibitPerSecond, "Mibit/s", "mebibit per second", "mebibits per second", 1048576.0, Role::Other,
         "mebibit per second;mebibits per second;Mibit/s"},
        {GibibitPerSecond, "Gibit/s", "gibibit per second", "gibibits per second", 1073741824.0, Role::Other,
         "gibibit per second;gibibits per second;Gibit/s"},
        {BytePerSecond, "B/s", "byte per second", "bytes per second", 8.0, Role::Other,
         "byte per second;bytes per second;B/s;Bps"},
        {KilobytePerSecond, "kB/s", "kilobyte per second", "kilobytes per second", 8e3, Role::Common,
         "kilobyte per second;kilobytes per second;kB/s;kBps;KB/s"},
        {MegabytePerSecond, "MB/s", "megabyte per second", "megabytes per second", 8e6, Role::Common,
         "megabyte per second;megabytes per second;MB/s;MBps"},
        {GigabytePerSecond, "GB/s", "gigabyte per second", "gigabytes per second", 8e9, Role::Common,
         "gigabyte per second;gigabytes per second;GB/s;GBps"},
        {TerabytePerSecond, "TB/s", "terabyte per second", "terabytes per second", 8e12, Role::Other,
         "terabyte per second;terabytes per second;TB/s;TBps"},
        {KibibytePerSecond, "KiB/s", "kibibyte per second", "kibibytes per second", 8192.0, Role::Other,
         "kibibyte per second;kibibytes per second;KiB/s"},
        {MebibytePerSecond, "MiB/s", "mebibyte per second", "mebibytes per second", 8388608.0, Role::Other,
         "mebibyte per second;mebibytes per second;MiB/s"},
        {GibibytePerSecond, "GiB/s", "gibibyte per second", "gibibytes per second", 8589934592.0, Role::Other,
         "gibibyte per second;gibibytes per second;GiB/s"},
    });
    // Taken after the rows are added, so the category includes them.
    return rate.category();
}

} // namespace Catalogue
} // namespace Tallimo
