// The exit statuses of the converter, as --help and the manual page list them.
#pragma once

namespace TallimoCli
{
constexpr int ExitOk = 0;
constexpr int ExitBadInput = 1;
constexpr int ExitUsage = 2;
constexpr int ExitOutput = 3;
} // namespace TallimoCli
