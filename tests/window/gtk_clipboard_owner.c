// Holds a file's text on the clipboard the way a GTK 3 program does after a copy (a large text
// is handed over in increments), until it is ended.
//   gtk_clipboard_owner FILE
#include <gtk/gtk.h>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    gchar* text = NULL;
    gsize length = 0;
    if (argc != 2 || !g_file_get_contents(argv[1], &text, &length, NULL)) {
        g_printerr("usage: gtk_clipboard_owner FILE\n");
        return 2;
    }
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text, (gint)length);
    gtk_main();
    g_free(text);
    return 0;
}
