// Start-up work of the module, run by static initialisers when the module is loaded.
