// Holds the compiled-in pictures (resources named "pictures").
