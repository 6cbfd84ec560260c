// A text.
#pragma once
