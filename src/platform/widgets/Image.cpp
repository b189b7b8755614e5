#include "platform/widgets/Image.h"

// Image has no behaviour beyond its header; this unit keeps the one-class-per-pair layout.
