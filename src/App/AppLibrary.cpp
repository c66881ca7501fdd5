// Keeps the App library non-empty while its first files arrive.
