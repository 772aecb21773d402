// A planted lobby face.
#pragma once
