MAIL_SEND "nobody", "s", "b"
