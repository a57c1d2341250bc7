#pragma once

#include "platform/scene/template.h"

/// One item of any kind; the table says which.
Template ItemTemplate();
