// What it takes, on the system that the engine is built for, to live inside a runner's window.
#pragma once

// Turns the view's native window into one that can be given a parent.
void prepareForEmbedding(void* nativeView);
