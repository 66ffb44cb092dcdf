// The analytics pages of a team's site: the audit, the four factors, the
// splits and the playing time over all games, each a page of its own in the
// site's folder; the site gives them its header.
#pragma once

#include <string>
#include <vector>

#include "core/analytics/seasonGames.h"
#include "core/export/seasonSite.h"

// audit.html, factors.html (when a game has statistics), splits.html and
// playing-time.html, in that order; `roster` in roster order.
std::vector<siteMorePage> analyticsSitePages(const std::string& team, const std::vector<seasonGame>& games,
                                             const std::vector<std::string>& roster);
