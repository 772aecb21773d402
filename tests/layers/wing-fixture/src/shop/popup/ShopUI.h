// A planted shop screen.
#pragma once
