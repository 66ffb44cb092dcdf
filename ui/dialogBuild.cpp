/*
 * Counts open build scopes per thread, so nested builds still report as building.
 */
#include "ui/dialogBuild.h"

namespace {

thread_local int buildDepth = 0;

}  // namespace

dialogBuildScope::dialogBuildScope() { ++buildDepth; }

dialogBuildScope::~dialogBuildScope() { --buildDepth; }

bool buildingDialog() { return buildDepth > 0; }
