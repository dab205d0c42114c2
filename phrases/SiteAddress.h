#pragma once

namespace lumiko {

// The maker's web site, opened from the title label. Placeholders until the project has a
// home page: the .example domain belongs to no one.
namespace SiteAddress {
inline constexpr char English[] = "https://lumiko.example/";
inline constexpr char Polish[] = "https://lumiko.example/pl/";
} // namespace SiteAddress

} // namespace lumiko
