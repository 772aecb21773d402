// A planted shared widget on the heroes floor.
#pragma once
