# The sources of each library, listed once: the build and the fuzz build both take them from
# here. A new file is added to its list.

# The QuickBasic core that the builder, the preview and the terminal share: how a number is
# written and read, code page 437, the colours of a PC attribute.
set(QUILLMAR_QBASIC_SOURCES
    ${QUILLMAR_ROOT}/qbasic/code_page_437.cpp
    ${QUILLMAR_ROOT}/qbasic/number_text.cpp
    ${QUILLMAR_ROOT}/qbasic/pc_colors.cpp
    ${QUILLMAR_ROOT}/qbasic/pc_palette.cpp
    ${QUILLMAR_ROOT}/qbasic/typed_number.cpp
)

# The screen model alone: what the preview's interpreter draws on, and the one UTF-8 decoder.
set(QUILLMAR_SCREEN_SOURCES
    ${QUILLMAR_ROOT}/console/screen_buffer.cpp
    ${QUILLMAR_ROOT}/console/utf8_reader.cpp
)

# The console model: prompts, line editor, answer readers, panels, the output file. No
# terminal, no pseudo-terminal, no libvterm.
set(QUILLMAR_CONSOLE_SOURCES
    ${QUILLMAR_ROOT}/console/answer_reader.cpp
    ${QUILLMAR_ROOT}/console/cell_width.cpp
    ${QUILLMAR_ROOT}/console/console.cpp
    ${QUILLMAR_ROOT}/console/directory_listing.cpp
    ${QUILLMAR_ROOT}/console/file_system.cpp
    ${QUILLMAR_ROOT}/console/line_editor.cpp
    ${QUILLMAR_ROOT}/console/output_file.cpp
    ${QUILLMAR_ROOT}/console/panel.cpp
    ${QUILLMAR_ROOT}/console/printable_text.cpp
    ${QUILLMAR_ROOT}/console/whole_file.cpp
    ${QUILLMAR_ROOT}/console/work_progress.cpp
    ${QUILLMAR_ROOT}/console/written_reply.cpp
)

# The terminal back ends: the renderer and key decoder, signals, the command runner, the
# libvterm bridge and its colours and keys.
set(QUILLMAR_TERMINAL_SOURCES
    ${QUILLMAR_ROOT}/terminal/color_match.cpp
    ${QUILLMAR_ROOT}/terminal/command_input.cpp
    ${QUILLMAR_ROOT}/terminal/command_keys.cpp
    ${QUILLMAR_ROOT}/terminal/cursor_moves.cpp
    ${QUILLMAR_ROOT}/terminal/key_decoder.cpp
    ${QUILLMAR_ROOT}/terminal/pty_command_runner.cpp
    ${QUILLMAR_ROOT}/terminal/screen_frame.cpp
    ${QUILLMAR_ROOT}/terminal/screen_renderer.cpp
    ${QUILLMAR_ROOT}/terminal/session_hangup.cpp
    ${QUILLMAR_ROOT}/terminal/terminal_caps.cpp
    ${QUILLMAR_ROOT}/terminal/terminal_check.cpp
    ${QUILLMAR_ROOT}/terminal/terminal_pen.cpp
    ${QUILLMAR_ROOT}/terminal/terminal_signals.cpp
    ${QUILLMAR_ROOT}/terminal/terminal_size_notice.cpp
    ${QUILLMAR_ROOT}/terminal/tty_terminal.cpp
    ${QUILLMAR_ROOT}/terminal/unread_keys.cpp
    ${QUILLMAR_ROOT}/terminal/vterm_bridge.cpp
    ${QUILLMAR_ROOT}/terminal/vterm_input_filter.cpp
    ${QUILLMAR_ROOT}/terminal/whole_write.cpp
)

# The QuickBasic interpreter of --preview.
set(QUILLMAR_PREVIEW_SOURCES
    ${QUILLMAR_ROOT}/preview/basic_clock.cpp
    ${QUILLMAR_ROOT}/preview/basic_functions.cpp
    ${QUILLMAR_ROOT}/preview/basic_lexer.cpp
    ${QUILLMAR_ROOT}/preview/basic_operators.cpp
    ${QUILLMAR_ROOT}/preview/basic_error_codes.cpp
    ${QUILLMAR_ROOT}/preview/basic_files.cpp
    ${QUILLMAR_ROOT}/preview/basic_parser.cpp
    ${QUILLMAR_ROOT}/preview/basic_printer.cpp
    ${QUILLMAR_ROOT}/preview/basic_random.cpp
    ${QUILLMAR_ROOT}/preview/basic_value.cpp
    ${QUILLMAR_ROOT}/preview/music_macro.cpp
    ${QUILLMAR_ROOT}/preview/parse_blocks.cpp
    ${QUILLMAR_ROOT}/preview/parse_declarations.cpp
    ${QUILLMAR_ROOT}/preview/parse_expressions.cpp
    ${QUILLMAR_ROOT}/preview/parse_files.cpp
    ${QUILLMAR_ROOT}/preview/parse_jumps.cpp
    ${QUILLMAR_ROOT}/preview/parse_procedures.cpp
    ${QUILLMAR_ROOT}/preview/parse_records.cpp
    ${QUILLMAR_ROOT}/preview/print_using.cpp
    ${QUILLMAR_ROOT}/preview/qbasic_interpreter.cpp
    ${QUILLMAR_ROOT}/preview/qbasic_words.cpp
    ${QUILLMAR_ROOT}/preview/run_files.cpp
    ${QUILLMAR_ROOT}/preview/run_pages.cpp
    ${QUILLMAR_ROOT}/preview/run_palette.cpp
    ${QUILLMAR_ROOT}/preview/run_procedures.cpp
    ${QUILLMAR_ROOT}/preview/run_storage.cpp
    ${QUILLMAR_ROOT}/preview/screen_html.cpp
    ${QUILLMAR_ROOT}/preview/screen_picture.cpp
    ${QUILLMAR_ROOT}/preview/screen_svg.cpp
    ${QUILLMAR_ROOT}/preview/screen_text.cpp
)

# The tutorial browser and its texts.
set(QUILLMAR_HELP_SOURCES
    ${QUILLMAR_ROOT}/help/tutorial_browser.cpp
    ${QUILLMAR_ROOT}/help/tutorial_texts.cpp
)

# The command prompt, its modules and wizards, the line writer.
set(QUILLMAR_BUILDER_SOURCES
    ${QUILLMAR_ROOT}/builder/before_start_module.cpp
    ${QUILLMAR_ROOT}/builder/buttons.cpp
    ${QUILLMAR_ROOT}/builder/command_prompt.cpp
    ${QUILLMAR_ROOT}/builder/common_commands.cpp
    ${QUILLMAR_ROOT}/builder/credit_trailer.cpp
    ${QUILLMAR_ROOT}/builder/desktop_commands.cpp
    ${QUILLMAR_ROOT}/builder/divider.cpp
    ${QUILLMAR_ROOT}/builder/ending_basics.cpp
    ${QUILLMAR_ROOT}/builder/ending_module.cpp
    ${QUILLMAR_ROOT}/builder/fill_box.cpp
    ${QUILLMAR_ROOT}/builder/framed_window.cpp
    ${QUILLMAR_ROOT}/builder/install_bar.cpp
    ${QUILLMAR_ROOT}/builder/line_writer.cpp
    ${QUILLMAR_ROOT}/builder/mark_field.cpp
    ${QUILLMAR_ROOT}/builder/noframe_window.cpp
    ${QUILLMAR_ROOT}/builder/start_module.cpp
    ${QUILLMAR_ROOT}/builder/success_panel.cpp
    ${QUILLMAR_ROOT}/builder/window_module.cpp
)

# The answer journal of a run, its list, and the replay of a journal.
set(QUILLMAR_JOURNAL_SOURCES
    ${QUILLMAR_ROOT}/journal/answer_journal.cpp
    ${QUILLMAR_ROOT}/journal/commands_not_run.cpp
    ${QUILLMAR_ROOT}/journal/created_file_names.cpp
    ${QUILLMAR_ROOT}/journal/journal_files.cpp
    ${QUILLMAR_ROOT}/journal/journal_format.cpp
    ${QUILLMAR_ROOT}/journal/journal_list.cpp
    ${QUILLMAR_ROOT}/journal/journal_reader.cpp
    ${QUILLMAR_ROOT}/journal/journal_replay.cpp
    ${QUILLMAR_ROOT}/journal/replay_confinement.cpp
    ${QUILLMAR_ROOT}/journal/replay_terminal.cpp
    ${QUILLMAR_ROOT}/journal/run_report.cpp
)

# quillmar's command line: its options as data, their parser and replies, the keys of --keys.
set(QUILLMAR_OPTIONS_SOURCES
    ${QUILLMAR_ROOT}/options/option_replies.cpp
    ${QUILLMAR_ROOT}/options/options.cpp
    ${QUILLMAR_ROOT}/options/quillmar_options.cpp
    ${QUILLMAR_ROOT}/options/typed_keys.cpp
)

# The preview's host: runs a program of --preview on the terminal or for a dump, with the keys
# of the terminal or of --keys, and the files beside the program.
set(QUILLMAR_PREVIEW_HOST_SOURCES
    ${QUILLMAR_ROOT}/preview_host/inkey_codes.cpp
    ${QUILLMAR_ROOT}/preview_host/preview_keyboard.cpp
    ${QUILLMAR_ROOT}/preview_host/preview_keys.cpp
    ${QUILLMAR_ROOT}/preview_host/preview_run.cpp
    ${QUILLMAR_ROOT}/preview_host/program_directory_files.cpp
)

# quillmar's screens, F5 at the builder's prompts, the runs of a replay.
set(QUILLMAR_FRONTEND_SOURCES
    ${QUILLMAR_ROOT}/frontend/dos_window.cpp
    ${QUILLMAR_ROOT}/frontend/error_panel.cpp
    ${QUILLMAR_ROOT}/frontend/failure_cause.cpp
    ${QUILLMAR_ROOT}/frontend/main_menu.cpp
    ${QUILLMAR_ROOT}/frontend/panels.cpp
    ${QUILLMAR_ROOT}/frontend/quillmar_app.cpp
    ${QUILLMAR_ROOT}/frontend/replay_command.cpp
    ${QUILLMAR_ROOT}/frontend/run_key.cpp
    ${QUILLMAR_ROOT}/frontend/start_up.cpp
    ${QUILLMAR_ROOT}/frontend/terminal_run.cpp
)
